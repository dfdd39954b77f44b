/*
 * Shows the configuration's scene groups in two tables, one of groups and one of the chosen
 * group's members, and changes them by button. Both buttons edit `sceneGroups` directly, then call
 * refresh(), which sorts the shown group and rewrites the tables from it. Choosing another group
 * takes the same route through grpChange(). Scene and group numbers are 0-based in the data and
 * 1-based in the texts. Member row i stands for element i of the sorted list, so a change to that
 * list has to be followed by a refresh.
 */
#include "ascene_groups_widget.h"

#include "model/zr733_controller_class.h"
#include "seams/prompt.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

namespace {
constexpr int groupCount = 15;
// Equal to the limit below, so a group filled to the limit still fits the table.
constexpr int memberRows = 64;
// Serves twice in addMember(): as the bound of one group and of all groups together.
constexpr int coupledLimit = 64;

// The cell (row, column), made when it is still empty.
QTableWidgetItem* cell(QTableWidget* table, int row, int column)
{
    // Null until an item is set. The table owns the new item, and later refreshes reuse it.
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    return item;
}
} // namespace

ascene_groups_widget::ascene_groups_widget(QTableWidget* sceneListArg, QWidget* parent)
    : QWidget(parent)
    , sceneList(sceneListArg)
{
}

// Rectangles here are given by their inclusive corners.
void ascene_groups_widget::makeControls()
{
    const QFont font(QStringLiteral("MS Shell Dlg"), 10, QFont::Normal, false);

    selectLabel = new QLabel(tr("Select group:"), this);
    selectLabel->setGeometry(QRect(QPoint(30, 60), QPoint(149, 83)));
    membersLabel = new QLabel(tr("Group %1 members:").arg(1), this);
    // As wide as the member list under it ends: room for every language.
    membersLabel->setGeometry(QRect(QPoint(320, 60), QPoint(623, 83)));

    groupTable = new QTableWidget(this);
    // Hidden before the rows come: a hidden header measures none of their labels.
    groupTable->verticalHeader()->hide();
    groupTable->setRowCount(groupCount);
    groupTable->setColumnCount(1);
    groupTable->setGeometry(QRect(QPoint(30, 100), QPoint(145, 579)));
    groupTable->setHorizontalHeaderLabels({ tr("Group No.") });
    groupTable->setColumnWidth(0, 110);
    groupTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    groupTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    groupTable->setSelectionMode(QAbstractItemView::SingleSelection);
    groupTable->setFont(font);
    groupModel = groupTable->model();

    memberTable = new QTableWidget(memberRows, 2, this);
    memberTable->setGeometry(QRect(QPoint(190, 100), QPoint(623, 519)));
    memberTable->setHorizontalHeaderLabels({ tr("Scene"), tr("Description") });
    memberTable->setColumnWidth(0, 80);
    memberTable->setColumnWidth(1, 310);
    memberTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    memberTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    memberTable->setSelectionMode(QAbstractItemView::SingleSelection);
    memberTable->setFont(font);

    addButton = new QPushButton(tr("Add selected scene"), this);
    addButton->setGeometry(QRect(QPoint(190, 556), QPoint(389, 579)));
    addButton->setFont(font);
    removeButton = new QPushButton(tr("Remove selected member"), this);
    removeButton->setGeometry(QRect(QPoint(420, 556), QPoint(619, 579)));
    removeButton->setFont(font);

    // Selected before the connections, so this does not run grpChange(); the refresh at the end
    // fills the tables instead.
    groupTable->selectRow(0);
    connect(groupTable, &QTableWidget::itemSelectionChanged, this, &ascene_groups_widget::grpChange);
    connect(addButton, &QPushButton::clicked, this, &ascene_groups_widget::addMember);
    connect(removeButton, &QPushButton::clicked, this, &ascene_groups_widget::removeMember);
    // refresh() dereferences the configuration at once, so without one the tables stay unfilled.
    if (zr733_controller)
        refresh();
}

void ascene_groups_widget::showEvent(QShowEvent* event)
{
    controls.make();
    QWidget::showEvent(event);
}

void ascene_groups_widget::refresh()
{
    auto& groups = zr733_controller->sceneGroups;
    if (!groupTable.made()) {
        // The group a refresh shows is kept in order, as when it is shown:
        // the first one until the controls are made.
        std::sort(groups[0].begin(), groups[0].end());
        return;
    }
    const QBrush base = QApplication::palette().brush(QPalette::Base);
    for (int g = 0; g < groupCount; ++g) {
        // Writing through the model creates the item of a row that has none yet.
        const QModelIndex index = groupModel->index(g, 0);
        groupModel->setData(index, tr("Group %1").arg(g + 1), Qt::DisplayRole);
        // Groups with members turn light green; emptied ones need the base brush to lose that
        // colour again.
        groupModel->setData(
            index, groups[g].isEmpty() ? base : QBrush(QColor(230, 255, 230), Qt::SolidPattern), Qt::BackgroundRole);
    }

    // No current row gives -1, which falls back to the first group.
    const int shown = qMax(0, groupTable->currentRow());
    membersLabel->setText(tr("Group %1 members:").arg(shown + 1));
    // A reference, so the sort reorders the configuration itself.
    QList<u16>& members = groups[shown];
    std::sort(members.begin(), members.end());
    const int count = int(qMin<qsizetype>(members.size(), memberRows));
    for (int i = 0; i < count; ++i) {
        const int scene = members[i];
        QTableWidgetItem* number = cell(memberTable, i, 0);
        number->setText(tr("Scene %1").arg(scene + 1));
        // The 0-based number is kept for removeMember(): stored scene 4 reads "Scene 5" but
        // carries 4 here.
        number->setData(Qt::UserRole, scene);
        // A number past the last scene gets no description instead of an index beyond the array.
        const QString desc = scene < img::sceneCount ? zr733_controller->sceneDesc[scene] : QString();
        cell(memberTable, i, 1)->setText(desc.isEmpty() ? tr("no description") : desc);
    }
    // Rows past the members are blanked; their scene numbers stay but are
    // never read, removal being bounded by the group's size.
    for (int i = count; i < memberRows; ++i) {
        cell(memberTable, i, 0)->setText(QString());
        cell(memberTable, i, 1)->setText(QString());
    }
}

void ascene_groups_widget::grpChange()
{
    refresh();
    // The table keeps its scroll position between groups, which could hide the first members of a
    // shorter one.
    memberTable->scrollToTop();
}

void ascene_groups_widget::addMember()
{
    const int scene = sceneList->currentRow();
    const int group = groupTable->currentRow();
    if (scene < 0 || group < 0)
        return;
    auto& groups = zr733_controller->sceneGroups;
    if (groups[group].size() >= coupledLimit)
        return;

    // Looks for a group that already holds the scene; the search ends at the first one found.
    for (int h = 0; h < groupCount; ++h) {
        if (!groups[h].contains(u16(scene)))
            continue;
        if (h == group) {
            prompt().information(this, tr("Nothing to do!"),
                tr("Scene %1 already coupled with group %2!").arg(scene + 1).arg(group + 1));
            return;
        }
        const QString text = tr("Scene %1 is coupled with group %2!").arg(scene + 1).arg(h + 1)
            + tr("\nDo you really move it to group %1?").arg(group + 1);
        const int answer = prompt().choice(
            Prompt::Information, this, tr("Are you sure?"), text, { tr("Cancel"), tr("Yes, I do!") }, 0);
        if (answer != 1)
            return;
        // Taken out before the total is checked: with 64 coupled scenes a move leaves 63 and
        // passes, while a new scene is refused.
        groups[h].removeOne(u16(scene));
        break;
    }

    if (zr733_controller->coupledSceneCount() >= coupledLimit) {
        prompt().information(this, tr("Unrealisable action!"), tr("To many coupled scenes!"));
        return;
    }
    groups[group].append(u16(scene));
    // The scene list moves on to the next scene; after the last one it stays,
    // so that the scene editor always has a scene to show.
    if (scene + 1 < sceneList->rowCount())
        sceneList->setCurrentCell(scene + 1, 0);
    refresh();
    // With five members this is row 4, the highest scene number after the sort, which need not be
    // the scene just added.
    const int last = int(qMin<qsizetype>(groups[group].size(), memberRows)) - 1;
    memberTable->scrollToItem(memberTable->item(last, 0), QAbstractItemView::EnsureVisible);
}

void ascene_groups_widget::removeMember()
{
    const int row = memberTable->currentRow();
    const int group = groupTable->currentRow();
    if (row < 0 || group < 0)
        return;
    QList<u16>& members = zr733_controller->sceneGroups[group];
    // The table has 64 rows whatever the group's size, so a blank row can be current.
    if (row >= members.size())
        return;
    const QTableWidgetItem* item = memberTable->item(row, 0);
    if (!item)
        return;
    // Removes by value. The table's current row stays: with scenes 3, 7 and 9 and row 1 current, 7
    // goes and row 1 then shows 9.
    members.removeOne(u16(item->data(Qt::UserRole).toInt()));
    refresh();
}
