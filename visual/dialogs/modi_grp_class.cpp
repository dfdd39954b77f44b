/*
 * Edits the project's list of fixture groups in place. The group box carries a raw pointer to each
 * group as its item data, and fillLists sorts the fixtures into members and others for the chosen
 * entry. currentMembers points into the shown group's own member list, so the buttons change that
 * list directly, and the pointer has to be dropped before its group is freed. A name typed but not
 * yet confirmed is stored by takeTypedName before the name field gets another text or the dialog
 * closes.
 */
#include "visual/dialogs/modi_grp_class.h"

#include "seams/prompt.h"
#include "visual/dialogs/enter_guard.h"
#include "visual/project/ef_group.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "widgets/typed_text.h"
#include "xml/xml_node.h"

#include <QDebug>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

QList<efGroup*>* projectGroups() { return vis_project ? &vis_project->groups : nullptr; }

// Empty without a project, so the loops over it need no null check.
QList<lightEffect*> allFixtures() { return vis_project ? vis_project->fixtures : QList<lightEffect*>(); }

QString membershipTitle(const QString& name)
{
    return ModiGrp_class::tr("Membership of \"%1\"").arg(shownAsTyped(name));
}

} // namespace

ModiGrp_class::ModiGrp_class(lightEffect* fx, QWidget* parent)
    : QDialog(parent)
    , fixture(fx)
{
    setupUi(this);
    int current = 0;
    if (QList<efGroup*>* groups = projectGroups()) {
        // A null group still gets an entry, so that box index and list index stay equal:
        // `current`, found in the list below, is used as a box index.
        for (efGroup* g : std::as_const(*groups))
            cbGroups->addItem(g ? g->name : QString(), QVariant::fromValue(static_cast<void*>(g)));
        if (fixture)
            for (int i = 0; i < groups->size(); ++i)
                if (groups->at(i) && groups->at(i)->contains(fixture)) {
                    current = i;
                    break;
                }
    }
    if (cbGroups->count() > 0)
        cbGroups->setCurrentIndex(current);
    // The index signal is connected only further down, so the first fill is called by hand. With
    // no group the index is -1 and the lists stay empty.
    fillLists(cbGroups->currentIndex());
    fitListsToEntries();
    lwInGroup->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lwOutGroup->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // From here on a change of the current entry, by the user or by code such as createGroup,
    // refills the lists.
    connect(cbGroups, qOverload<int>(&QComboBox::currentIndexChanged), this, &ModiGrp_class::fillLists);
    connect(pbCreate, &QPushButton::pressed, this, &ModiGrp_class::createGroup);
    connect(pbRemove, &QPushButton::pressed, this, &ModiGrp_class::removeGroup);
    connect(pbDelAll, &QPushButton::pressed, this, &ModiGrp_class::removeAllGroups);
    connect(pbRename, &QPushButton::pressed, this, &ModiGrp_class::renameGroup);
    connect(tbAdd, &QToolButton::pressed, this, &ModiGrp_class::addToGroup);
    connect(tbRemove, &QToolButton::pressed, this, &ModiGrp_class::delFromGroup);
    connect(tbAddAll, &QToolButton::pressed, this, &ModiGrp_class::allToGroup);
    connect(tbClear, &QToolButton::pressed, this, &ModiGrp_class::clearGroup);
    connect(tbSelect, &QToolButton::pressed, this, &ModiGrp_class::copySelected);
    connect(pbClose, &QPushButton::pressed, this, &ModiGrp_class::reject);
    // Enter in the name field takes the name; it must not reach the
    // dialog's default button ("Create new").
    leGName->installEventFilter(this);
    // Nor may Enter in the group box, a list or on a tool button create a group.
    enter_guard::install(this);
}

bool ModiGrp_class::eventFilter(QObject* object, QEvent* event)
{
    if (object == leGName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            renameGroup();
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

ModiGrp_class::~ModiGrp_class() = default;

efGroup* ModiGrp_class::groupAt(int index) const
{
    if (index < 0 || index >= cbGroups->count())
        return nullptr;
    return static_cast<efGroup*>(cbGroups->itemData(index).value<void*>());
}

// Number and label first, so that fixtures of one model can be told apart;
// the model after them.
QString ModiGrp_class::entryText(const lightEffect& fx)
{
    const QString* label = fx.deviceNode ? fx.deviceNode->elementValue(QStringLiteral("label")) : nullptr;
    // Takes all that follows the first colon: "x:y:z" gives "y:z", and a text without a colon
    // gives an empty model.
    const QString model = fx.describeFixture().section(u':', 1);
    if (!label || label->trimmed().isEmpty())
        return QStringLiteral("(%1) %2").arg(fx.number).arg(model);
    // Label and model go in by one arg call, so that a "%3" typed in a label is not taken for a
    // place marker.
    return QStringLiteral("(%1) %2:%3").arg(fx.number).arg(label->trimmed(), model);
}

// Both lists as wide as their longest entry (up to a limit), the buttons
// between them and the dialog following.
void ModiGrp_class::fitListsToEntries()
{
    constexpr int widest = 560;
    int needed = 0;
    const QFontMetrics metrics(lwInGroup->font());
    // Measured over all fixtures, not just the entries of one list, so the width still fits after
    // a move or a change of group.
    for (lightEffect* fx : allFixtures())
        needed = qMax(needed, metrics.horizontalAdvance(entryText(*fx)));
    // Frame, item margins and a vertical scroll bar.
    needed = qMin(widest,
        needed + 2 * lwInGroup->frameWidth() + 12 + lwInGroup->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const int grow = needed - lwOutGroup->width();
    if (grow <= 0)
        return;
    // The left list's growth pushes everything to its right, and the dialog grows by both lists.
    // With widths 200 (left) and 180 (right) and 300 needed, shift is 100, grow 120 and wider 220.
    const int shift = qMax(0, needed - lwInGroup->width());
    lwInGroup->resize(qMax(lwInGroup->width(), needed), lwInGroup->height());
    for (QWidget* moved : std::initializer_list<QWidget*> { tbAdd, tbRemove, tbAddAll, tbClear, tbSelect, lbOthers })
        moved->move(moved->x() + shift, moved->y());
    lwOutGroup->setGeometry(lwOutGroup->x() + shift, lwOutGroup->y(), needed, lwOutGroup->height());
    const int wider = shift + grow;
    for (QWidget* box : std::initializer_list<QWidget*> { gbGroups, gbFixt })
        box->resize(box->width() + wider, box->height());
    pbClose->move(pbClose->x() + wider, pbClose->y());
    resize(width() + wider, height());
}

void ModiGrp_class::fillLists(int index)
{
    // Has to come first: it finds the group being left through currentMembers and reads the name
    // field, and both are overwritten below.
    takeTypedName();
    gbFixt->setTitle(membershipTitle(cbGroups->currentText()));
    efGroup* group = groupAt(index);
    currentMembers = group ? &group->members : nullptr;
    lwInGroup->clear();
    lwOutGroup->clear();
    if (!group) {
        leGName->clear();
        return;
    }
    for (lightEffect* fx : allFixtures()) {
        QListWidget* list = group->contains(fx) ? lwInGroup : lwOutGroup;
        auto* entry = new QListWidgetItem(entryText(*fx), list);
        entry->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(fx)));
        if (fx == fixture) {
            list->scrollToItem(entry);
            entry->setSelected(true);
        }
    }
    lwInGroup->sortItems();
    lwOutGroup->sortItems();
    // setText also clears the field's modified flag, so a name filled in here is not taken for a
    // typed one later.
    leGName->setText(cbGroups->currentText());
}

void ModiGrp_class::createGroup()
{
    // reject() refuses this placeholder name, so a new group must be renamed before the dialog can
    // be closed.
    auto* group = new efGroup(tr("-- no name --"));
    if (vis_project)
        vis_project->groups.append(group);
    // Making the new entry current runs fillLists, which first stores a name still pending for the
    // group shown before.
    cbGroups->addItem(group->name, QVariant::fromValue(static_cast<void*>(group)));
    cbGroups->setCurrentIndex(cbGroups->count() - 1);
}

void ModiGrp_class::renameGroup() { renameEntry(cbGroups->currentIndex()); }

void ModiGrp_class::renameEntry(int index)
{
    efGroup* group = groupAt(index);
    const QString name = leGName->text();
    // Only the test trims; the name itself is stored with its spaces as typed.
    if (!group || name.trimmed().isEmpty())
        return;
    // The file keeps the selection as the group of this name: a group so
    // named would come back from it as the selection, and be lost.
    if (name == efGroup::selectionName()) {
        leGName->setText(group->name);
        leGName->setModified(false);
        prompt().warning(this, tr("Invalid entry"),
            tr("The name \"%1\" is reserved for the selected fixtures!\nChoose another name!").arg(name));
        return;
    }
    group->name = name;
    leGName->setModified(false);
    cbGroups->setItemText(index, name);
    // The index may be that of the group being left, when takeTypedName renames it during a change
    // of entry; the title then belongs to the other group.
    if (index == cbGroups->currentIndex())
        gbFixt->setTitle(membershipTitle(name));
}

// The box may already stand on another entry when this runs, so the shown group is recognised by
// the address of its member list, not by the current index.
int ModiGrp_class::shownEntry() const
{
    for (int i = 0; currentMembers && i < cbGroups->count(); ++i)
        if (efGroup* group = groupAt(i); group && &group->members == currentMembers)
            return i;
    return -1;
}

void ModiGrp_class::takeTypedName()
{
    // Without a shown group the index is -1, for which renameEntry does nothing.
    if (leGName->isModified())
        renameEntry(shownEntry());
}

void ModiGrp_class::removeGroup()
{
    const int index = cbGroups->currentIndex();
    efGroup* group = groupAt(index);
    if (!group)
        return;
    // Nobody else keeps a named group: the dialog frees it.
    if (vis_project)
        vis_project->groups.removeAll(group);
    // Nothing may point into the group once it is deleted. The null also makes shownEntry return
    // -1, so a name typed for this group is dropped with it.
    currentMembers = nullptr;
    cbGroups->removeItem(index);
    delete group;
    // Refills for the entry that is current now, whether or not the index signal has done so; with
    // none left the index is -1 and the lists are emptied.
    fillLists(cbGroups->currentIndex());
}

void ModiGrp_class::removeAllGroups()
{
    currentMembers = nullptr;
    QList<efGroup*> gone;
    // The swap takes the pointers over, so neither the project nor the cleared box refers to a
    // group when it is freed.
    if (vis_project)
        gone.swap(vis_project->groups);
    cbGroups->clear();
    qDeleteAll(gone);
    fillLists(-1);
}

void ModiGrp_class::moveSelected(QListWidget* from, QListWidget* to, bool add)
{
    if (!currentMembers)
        return;
    // A separate list of pointers, so taking entries out of `from` in the loop does not disturb
    // it.
    const QList<QListWidgetItem*> chosen = from->selectedItems();
    for (int i = 0; i < chosen.size(); ++i) {
        QListWidgetItem* entry = chosen.at(i);
        auto* fx = static_cast<lightEffect*>(entry->data(Qt::UserRole).value<void*>());
        if (!fx) {
            qDebug() << i << "null pointer!";
            return;
        }
        // No duplicate test is needed: fillLists puts only non-members into the list that
        // addToGroup moves from.
        if (add)
            currentMembers->append(fx);
        else
            currentMembers->removeOne(fx);
        // takeItem releases the entry without deleting it. The row is looked up for each entry
        // because earlier removals shift the rows.
        to->addItem(from->takeItem(from->row(entry)));
    }
    to->sortItems();
}

void ModiGrp_class::addToGroup() { moveSelected(lwOutGroup, lwInGroup, true); }

void ModiGrp_class::delFromGroup() { moveSelected(lwInGroup, lwOutGroup, false); }

void ModiGrp_class::allToGroup()
{
    if (!currentMembers)
        return;
    // Existing members keep their places; the missing ones follow in project order.
    for (lightEffect* fx : allFixtures())
        if (!currentMembers->contains(fx))
            currentMembers->append(fx);
    fillLists(cbGroups->currentIndex());
}

void ModiGrp_class::clearGroup()
{
    if (!currentMembers)
        return;
    currentMembers->clear();
    // The current index has not changed, so no signal would refill the lists.
    fillLists(cbGroups->currentIndex());
}

void ModiGrp_class::copySelected()
{
    if (!currentMembers)
        return;
    // The selection replaces the members instead of adding to them; with no fixture selected the
    // group ends up empty.
    currentMembers->clear();
    for (lightEffect* fx : allFixtures())
        if (fx->selected)
            currentMembers->append(fx);
    fillLists(cbGroups->currentIndex());
}

// Escape and the window's close button reach this override as pbClose does, so the name check
// holds for them too.
void ModiGrp_class::reject()
{
    // Before the check, so that a name just typed for the shown group counts.
    takeTypedName();
    const QString unnamed = tr("-- no name --");
    for (int i = 0; i < cbGroups->count(); ++i) {
        const QString name = cbGroups->itemText(i);
        if (name.isEmpty() || name == unnamed) {
            cbGroups->setCurrentIndex(i);
            prompt().warning(this, tr("Invalid entry"), tr("Set the group name!"));
            return;
        }
    }
    QDialog::reject();
}
