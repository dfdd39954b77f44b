#include "aevents_page_frame.h"
#include "widgets/page_teardown.h"

#include "aevents_conf_widget.h"
#include "aevents_tableview_widget.h"
#include "enabling_source.h"
#include "event_row_colours.h"
#include "event_row_item.h"
#include "model/zr733_controller_class.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTableWidget>

namespace {
constexpr int listColumnWidth = 180;
constexpr int maxDescription = 100;
} // namespace

aevents_page_frame::aevents_page_frame(QWidget* parent)
    : QWidget(parent)
{
}

void aevents_page_frame::build(const page_params& p)
{
    firstEvent = p.firstEvent;
    const QFont narrow(QStringLiteral("Arial Narrow"), 10, QFont::Normal, false);

    const int columns = p.secondHeader.isEmpty() ? 1 : 2;
    eventList = new QTableWidget(this);
    eventList->setObjectName(QStringLiteral("eventList"));
    // Hidden before the rows come: a hidden header measures none of their labels.
    eventList->verticalHeader()->hide();
    // The columns before the rows: columns added to a table with rows
    // already in it are laid out again over every row.
    eventList->setColumnCount(columns);
    eventList->setRowCount(p.rows);
    eventList->setGeometry(10, 10, 200, 570);
    // The rows in the narrow font the descriptions are typed in: so a row
    // the program writes itself (the number, the event's name, "no
    // description") stands whole in the column in every language, up to
    // the last and widest number.
    eventList->setFont(narrow);
    eventList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    eventList->setHorizontalHeaderItem(0, new QTableWidgetItem(p.header));
    eventList->setColumnWidth(0, p.columnWidth);
    if (columns > 1) {
        eventList->setHorizontalHeaderItem(1, new QTableWidgetItem(p.secondHeader));
        eventList->setColumnWidth(1, p.secondWidth);
    }
    eventList->setSelectionMode(QAbstractItemView::SingleSelection);
    eventList->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < columns; ++c)
            eventList->setItem(r, c, c == 0 ? new event_row_item : new QTableWidgetItem);
    // Selected before the selection slot listens: building never runs it.
    eventList->selectRow(0);

    actionPane = new aevents_conf_widget(p.paneKind, this);
    actionPane->setGeometry(230, 35, 610, p.paneHeight);
    // The actions in the same narrow font: so every type and operation word
    // stands whole in its column in every language.
    actionPane->table->setFont(narrow);

    targetDescLine = new QLineEdit(this);
    targetDescLine->setReadOnly(true);
    targetDescLine->setFont(narrow);
    targetDescLine->setMaxLength(maxDescription);
    targetDescLine->setGeometry(230, 35 + actionPane->table->height() + 5, 610, 22);
    descEdit = new QLineEdit(this);
    descEdit->setFont(narrow);
    descEdit->setMaxLength(maxDescription);
    descEdit->setGeometry(220, 590, 620, 22);

    titleLabel = new QLabel(p.initialTitle, this);
    titleLabel->setGeometry(230, 10, p.titleWidth, 20);
    descLabel = new QLabel(tr("Event description:"), this);
    descLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    descLabel->setGeometry(10, 590, 200, 22);

    connectSelection();
    connect(descEdit, &QLineEdit::editingFinished, this, &aevents_page_frame::changeDesc);
    connect(actionPane->table, &aevents_tableview_widget::actionChgd, this, &aevents_page_frame::descChange);

    currentEvent = firstEvent;
    actionPane->setEvent(currentEvent);
    refreshPage();
}
aevents_page_frame::~aevents_page_frame() { silenceForTeardown(this); }

void aevents_page_frame::connectSelection()
{
    connect(
        eventList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &aevents_page_frame::inputChange);
}

QString aevents_page_frame::eventDescription(int row) const
{
    const int event = firstEvent + row;
    if (unsigned(event) >= unsigned(evCount))
        return QString();
    return zr733_controller->eventDesc[size_t(event)].trimmed();
}

// The full text stays with the row, so that a rebuild changes only the
// rows whose text changed; a row cuts its text when it is shown.
void aevents_page_frame::writeRow(int row, const QString& text)
{
    auto* cell = static_cast<event_row_item*>(eventList->item(row, 0));
    if (cell->fullText() == text)
        return;
    cell->setFullText(text, 2 * listColumnWidth);
}

void aevents_page_frame::colourRow(int row)
{
    QTableWidgetItem* cell = eventList->item(row, 0);
    if (rowUnusable(row))
        cell->setBackground(unusableBrush());
    else if (zr733_controller->actionTable.count(firstEvent + row) > 0)
        cell->setBackground(inUseBrush());
    else
        cell->setBackground(plainBrush());
}

void aevents_page_frame::refreshRows()
{
    for (int r = 0; r < eventList->rowCount(); ++r) {
        writeRow(r, rowText(r));
        colourRow(r);
    }
}

void aevents_page_frame::refreshPage()
{
    if (!rowsLeftForShow)
        refreshRows();
    actionPane->refresh();
    const int row = qMax(0, eventList->currentRow());
    titleLabel->setText(titleText(row));
    const QString own = eventDescription(currentEvent - firstEvent);
    descEdit->setText(own.isEmpty() ? descFallback(currentEvent - firstEvent) : own);
}

void aevents_page_frame::inputChange(const QModelIndex& current, const QModelIndex& previous)
{
    const int row = qMax(0, current.row());
    currentEvent = firstEvent + row;
    actionPane->setEvent(currentEvent);
    // Leaving the enabling source's row frees the source once none of its
    // events carries an Enabling action.
    if (previous.isValid())
        releaseEnablingSource(zr733_controller->actionTable, action_table::sourceOfEvent(firstEvent + previous.row()));
    actionPane->table->setCurrentCell(-1, 0);
    targetDescLine->clear();
    actionPane->setEnabled(!rowUnusable(row));
    refreshPage();
}

void aevents_page_frame::reselect()
{
    // On a window on screen, a page not shown leaves its rows to the refresh
    // the window runs whenever a page is shown: a long list (the DMX input
    // events' 1024 rows) costs more than all the rest of a reload's
    // reselection.
    const QScopedValueRollback<bool> leaveRows(rowsLeftForShow, window()->isVisible() && !isVisible());
    const QModelIndex current = eventList->currentIndex();
    select(current, current);
}

void aevents_page_frame::afterReload() { reselect(); }

void aevents_page_frame::changeDesc()
{
    // Only what the user typed is stored: a fallback shown for an undescribed
    // event, or a text cut to the edit's length, stays as it was.
    if (!descEdit->isModified() || unsigned(currentEvent) >= unsigned(evCount))
        return;
    const QString text = descEdit->text().trimmed();
    zr733_controller->eventDesc[size_t(currentEvent)] = text;
    descEdit->setText(text);
    const int row = currentEvent - firstEvent;
    if (row >= 0 && row < eventList->rowCount())
        writeRow(row, editedRowText(row));
}

void aevents_page_frame::descChange(int type, int numer)
{
    targetDescLine->setText(zr733_controller->getDescription(type, numer));
}
