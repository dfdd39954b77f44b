/*
 * Shows an event's action list as text cells and keeps them in step with the model. Edits do not
 * travel through the cells: the delegate writes to the controller's action table and then signals,
 * and refresh rebuilds the text from what is stored there. Hidden sequence links make rows and
 * list indices differ, so refresh also records which action each row shows.
 */
#include "aevents_tableview_widget.h"

#include "action_vocabulary.h"
#include "aevents_tableview_delegate.h"
#include "model/delay_owner.h"
#include "event_row_colours.h"
#include "model/zr733_controller_class.h"
#include "seams/run_hooks.h"
#include "stl_widget.h"

#include <QCursor>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>

aevents_tableview_widget::aevents_tableview_widget(int kind, QWidget* parent)
    : QTableWidget(parent)
    , paneKind(kind)
    , delegate(new aevents_tableview_delegate(kind, this))
{
    setColumnCount(actionColumns);
    setRowCount(0);
    const QStringList headers { tr("Type"), tr("No."), tr("Action"), tr("Daytime Limits"), tr("State Limits") };
    setHorizontalHeaderLabels(headers);
    setColumnWidth(colType, 100);
    setColumnWidth(colNumber, 70);
    setColumnWidth(colAction, 110);
    setColumnWidth(colDaytime, paneKind == pane_kind::clock ? 100 : 130);
    setColumnWidth(colStates, 80);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setItemDelegate(delegate);

    connect(delegate, &aevents_tableview_delegate::actionTypeChgd, this, &aevents_tableview_widget::slotTypeChgd);
    // Connected ahead of the hook below, so the rows are rebuilt before actionsEdited runs.
    connect(delegate, &aevents_tableview_delegate::forceRefresh, this, &aevents_tableview_widget::refresh);
    // The delayed-events page lists which delays the actions start.
    connect(delegate, &aevents_tableview_delegate::forceRefresh, this, [] { runHooks().actionsEdited(); });
    connect(delegate, &aevents_tableview_delegate::actionNoChgd, this, &aevents_tableview_widget::slotNoChgd);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &aevents_tableview_widget::rowChgd);
}

void aevents_tableview_widget::setEvent(int e)
{
    // Must come before the event changes here and in the delegate: a commit goes into the event
    // the delegate holds, so a later finish could not reach the old event's action.
    finishEditing();
    event = e;
    delegate->setEvent(e);
    refresh();
}

int aevents_tableview_widget::currentRowType() const
{
    const int row = currentRow();
    if (row < 0)
        return -1;
    const QTableWidgetItem* cell = item(row, colType);
    return cell ? typeOfName(cell->text()) : -1;
}

int aevents_tableview_widget::actionOfRow(int row) const
{
    return row >= 0 && row < rowActions.size() ? rowActions[row] : -1;
}

int aevents_tableview_widget::firstShownPosition() const
{
    // With the first two of five actions hidden this is 2; with no row shown it is the list's
    // length, so the new action goes at the end.
    return rowActions.isEmpty() ? actionsInList : rowActions.first();
}

int aevents_tableview_widget::shownSequence() const
{
    if (paneKind != pane_kind::sequences)
        return -1;
    if (event >= evSequence && event < evRcu)
        return event - evSequence;
    if (event >= evDelay && event < evSequence) {
        const u16 delay = u16(event - evDelay);
        for (int s = 0; s < img::sequenceCount; ++s)
            if (zr733_controller->sequenceDelays[size_t(s)].contains(delay))
                return s;
    }
    return -1;
}

void aevents_tableview_widget::refresh()
{
    const action_table& actions = zr733_controller->actionTable;
    const u8* image = zr733_controller->confData;
    actionsInList = qMax(0, actions.count(event));
    // Starts from the full count, and each hidden link then takes one row off the end: five
    // actions with two hidden go 5, 4, 3. As row counts only the shown actions, it stays inside
    // the shrinking table.
    if (rowCount() != actionsInList)
        setRowCount(actionsInList);
    const int sequence = shownSequence();
    const QBrush base = plainBrush();
    const QBrush disabledBase = QApplication::palette().brush(QPalette::Disabled, QPalette::Base);

    rowActions.clear();
    int row = 0;
    for (int i = 0; i < actionsInList; ++i) {
        const action_rec* a = actions.action(event, i);
        const int type = a->type();
        const int operation = a->operation();
        // The owner is 0xFFF for a delay that has none and -1 for a number that is no delay, so
        // the colour test below needs both bounds.
        const int owner = type == action_type::delay ? delayOwner(image, a->number) : -1;
        // The sequence's own links are edited in the sequences editor's
        // step table, not here.
        if (sequence >= 0 && type == action_type::delay && operation == 0 && owner == sequence) {
            setRowCount(rowCount() - 1);
            continue;
        }
        const QBrush background = owner >= 0 && owner < img::sequenceCount ? sequenceLinkColour() : base;
        setCell(row, colType, actionTypeName(type), background);
        setCell(row, colNumber, numberText(type, a->number), background);
        setCell(row, colAction, actionText(type, operation, a->number), background);
        if (paneKind == pane_kind::clock)
            setCell(row, colDaytime, tr("Not set"), disabledBase);
        else
            setCell(row, colDaytime, daytimeText(a->dayStart, a->dayEnd), background);
        setCell(row, colStates, stateLimitsText(a->stateLimitsA, a->stateLimits), background);
        rowActions.append(i);
        ++row;
    }
}

void aevents_tableview_widget::setCell(int row, int column, const QString& text, const QBrush& background)
{
    // Existing items are reused, so a refresh changes text and colour without replacing them; a
    // new item belongs to the table after setItem.
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    cell->setBackground(background);
    cell->setText(text);
}

void aevents_tableview_widget::rowChgd(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid()) {
        emit actionChgd(currentRowType(), -1);
        return;
    }
    // The text counts from 1 and the signal from 0: "12" is sent as 11, "All" as -1.
    const QTableWidgetItem* cell = item(current.row(), colNumber);
    // Texts that are no plain number ("All", a state, a panel) read as 0.
    emit actionChgd(currentRowType(), (cell ? cell->text().toInt() : 0) - 1);
}

void aevents_tableview_widget::slotNoChgd(int value) { emit actionChgd(currentRowType(), value - 1); }

// Runs inside the commit, after the new number is stored but before the table is refreshed. The
// type therefore comes from the argument, as the cell still shows the old one, and the number from
// the model.
void aevents_tableview_widget::slotTypeChgd(int type)
{
    if (type == action_type::enabling || type == action_type::setStatus || type == action_type::saveShow)
        return;
    const int i = actionOfRow(currentRow());
    emit actionChgd(type, i < 0 ? -1 : zr733_controller->actionTable.number(event, i));
}

void aevents_tableview_widget::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete) {
        emit deletePressed();
        return;
    }
    if (e->key() == Qt::Key_Insert) {
        emit insertPressed();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void aevents_tableview_widget::finishEditing()
{
    // With no editor open the cast gives null and the flag is true; it is false just for the state
    // limits window.
    QWidget* editor = delegate->openEditor.widget();
    delegate->openEditor.finish(delegate, !qobject_cast<StL_widget*>(editor));
}

void aevents_tableview_widget::hideEvent(QHideEvent* e)
{
    // A minimised main window hides it too, and comes back.
    if (!e->spontaneous())
        finishEditing();
    QTableWidget::hideEvent(e);
}

void aevents_tableview_widget::stopEditing(QWidget* editor)
{
    if (!editor)
        return;
    // The pointer is compared in the editor's own coordinates, where x or y of 0 already counts as
    // outside. The commit precedes the close because the delegate reads the value from the editor
    // widget.
    const QPoint p = editor->mapFromGlobal(QCursor::pos());
    if (p.x() > 0 && p.y() > 0 && p.x() < editor->width() && p.y() < editor->height())
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}
