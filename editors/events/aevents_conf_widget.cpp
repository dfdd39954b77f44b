/*
 * Edits the action list of one event through a table and a column of buttons. The host page calls
 * setEvent() and then refresh(); the button slots change the shared action table and then refresh
 * the pane from it. A table row is not an action index, so actionOfRow() converts it before an
 * action is touched. Deleting and pasting also keep two program-wide facts in step with the
 * actions: the list of started delays, whose changes are announced by forceRefresh(), and the one
 * source that may carry Enabling actions.
 */
#include "aevents_conf_widget.h"

#include "action_vocabulary.h"
#include "aevents_tableview_widget.h"
#include "enabling_source.h"
#include "model/delay_owner.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"
#include "widgets/text_room.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSet>

namespace {
QPushButton* makeButton(const QString& text, QWidget* parent, int x, int y, const QFont& font)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(x, y, 60, 30);
    button->setFont(font);
    // Done after the font is set, since the width of the text depends on it.
    widenToText(button);
    return button;
}

action_table& eventActions() { return zr733_controller->actionTable; }

// Operation 0 of a delay action is its start. startedDelays follows these actions: pasting one
// appends its number, deleting one takes an entry out.
bool isDelayStart(const action_rec* a) { return a->type() == action_type::delay && a->operation() == 0; }
} // namespace

aevents_conf_widget::aevents_conf_widget(int kind, QWidget* parent)
    : QWidget(parent)
    , paneKind(kind)
{
    const bool sequences = kind == pane_kind::sequences;
    table = new aevents_tableview_widget(kind, this);
    // The table is as wide as its columns plus 45 pixels, so the columns must have their widths
    // before this sum is taken.
    int tableWidth = 45;
    for (int c = 0; c < table->columnCount(); ++c)
        tableWidth += table->columnWidth(c);
    table->setGeometry(0, 0, tableWidth, sequences ? 264 : 475);

    const QFont font(QStringLiteral("MS Shell Dlg"), 10, QFont::Normal, false);
    const int x = kind == pane_kind::clock ? 520 : 540;
    const int dy = sequences ? -20 : 0;
    pushButton_add = makeButton(tr("Add"), this, x, 50 + dy, font);
    pushButton_ins = makeButton(tr("Insert"), this, x, 90 + dy, font);
    pushButton_del = makeButton(tr("Del"), this, x, 130 + dy, font);
    pushButton_copy = makeButton(tr("Copy"), this, x, 180 + dy, font);
    pushButton_paste = makeButton(tr("Paste"), this, x, 220 + dy, font);
    checkBox_before = new QCheckBox(tr("Before"), this);
    checkBox_before->setGeometry(x, 252 + dy, 60, 22);
    checkBox_before->setFont(font);
    widenToText(checkBox_before);

    connect(pushButton_add, &QPushButton::clicked, this, &aevents_conf_widget::pushButton_addClicked);
    connect(pushButton_ins, &QPushButton::clicked, this, &aevents_conf_widget::pushButton_insClicked);
    connect(pushButton_del, &QPushButton::clicked, this, &aevents_conf_widget::pushButton_delClicked);
    connect(pushButton_copy, &QPushButton::clicked, this, &aevents_conf_widget::copyActions);
    connect(pushButton_paste, &QPushButton::clicked, this, &aevents_conf_widget::pasteActions);
    connect(table, &aevents_tableview_widget::deletePressed, this, &aevents_conf_widget::deletePressed);
    connect(table, &aevents_tableview_widget::insertPressed, this, &aevents_conf_widget::insertPressed);
}

void aevents_conf_widget::setEvent(int event)
{
    currentEvent = event;
    table->setEvent(event);
}

// One comparison covers both ends: a negative event turns into a huge unsigned number, and 0xFFFF,
// which stands for none, lies above the last event.
bool aevents_conf_widget::validEvent() const { return unsigned(currentEvent) < unsigned(evCount); }

void aevents_conf_widget::refresh()
{
    table->refresh();
    // The clipboard is shared, so a copy made in another pane shows on this button at this pane's
    // next refresh().
    pushButton_paste->setEnabled(!eventActions().actionClipboard.isEmpty());
}

// Appends an action that continues the one before it: the same type, with the number that
// nextNumber() derives from the previous one.
void aevents_conf_widget::pushButton_addClicked(bool)
{
    table->finishEditing();
    if (!validEvent())
        return;
    action_table& t = eventActions();
    // This is the new action's index. At 0 there is no action before it to continue, so the
    // defaults stay.
    const int e = t.appendAction(currentEvent);
    // In the sequences editor the first action is normally the hidden link,
    // so the one after it starts from the defaults.
    const bool firstAfterLink = paneKind == pane_kind::sequences && e == 1;
    if (e > 0 && !firstAfterLink) {
        const int type = t.type(currentEvent, e - 1);
        const u16 number = nextNumber(type, u16(t.number(currentEvent, e - 1)));
        // A locked delay is not taken over: the appended action stays in the list with its
        // defaults.
        if (type == action_type::delay && delayLocked(zr733_controller->confData, number)) {
            prompt().warning(runHooks().dialogParent(), tr("Warning!"), tr("This delay is locked!"));
        } else {
            t.setType(currentEvent, e, type);
            t.setNumber(currentEvent, e, number);
        }
    }
    refresh();
}

void aevents_conf_widget::insertPressed() { pushButton_addClicked(true); }

void aevents_conf_widget::pushButton_insClicked(bool)
{
    table->finishEditing();
    if (!validEvent())
        return;
    // The selection comes in no promised order, so the topmost row is searched for: with rows 5, 2
    // and 4 selected, the new action goes in at row 2. With no row selected nothing is inserted.
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& index : rows)
        if (first < 0 || index.row() < first)
            first = index.row();
    if (first >= 0)
        eventActions().insertAction(currentEvent, table->actionOfRow(first));
    refresh();
}

void aevents_conf_widget::deletePressed() { pushButton_delClicked(true); }

void aevents_conf_widget::pushButton_delClicked(bool)
{
    table->finishEditing();
    if (!validEvent())
        return;
    action_table& t = eventActions();
    QList<int> selected;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        selected.append(table->actionOfRow(index.row()));
    // From the bottom up, so that a removal leaves the actions still to be
    // visited where they are.
    std::sort(selected.begin(), selected.end(), std::greater<int>());
    bool startsChanged = false;
    bool enablingRemoved = false;
    // With actions 1 and 3 selected, 3 goes first; the other way round it would have moved to 2
    // before its turn.
    for (const int i : selected) {
        const action_rec* a = t.action(currentEvent, i);
        if (!a)
            continue;
        if (isDelayStart(a)) {
            // A sequence's link is changed only in the sequences editor.
            if (sequenceLink(zr733_controller->confData, currentEvent, a->number))
                continue;
            // One entry goes, not all with this number: other actions may start the same delay,
            // and their entries must stay.
            if (zr733_controller->startedDelays.removeOne(a->number))
                startsChanged = true;
        }
        // Read before removeAction(), after which the record behind the pointer must not be used.
        if (a->type() == action_type::enabling)
            enablingRemoved = true;
        t.removeAction(currentEvent, i);
    }
    // The source stays reserved while any of its events still carries an
    // Enabling action, this one included.
    if (enablingRemoved)
        releaseEnablingSource(t, action_table::sourceOfEvent(currentEvent));
    // Sent once and after the loop, when the actions and startedDelays agree again.
    if (startsChanged)
        emit forceRefresh();
    refresh();
}

// Replaces the clipboard, so copying with nothing selected empties it and greys "Paste".
void aevents_conf_widget::copyActions()
{
    action_table& t = eventActions();
    t.clearClipboard();
    // In the order the rows were selected, each row once.
    QSet<int> seen;
    const QItemSelection selection = table->selectionModel()->selection();
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            // A row can lie in several ranges, for instance when its cells were selected
            // separately.
            if (seen.contains(row))
                continue;
            seen.insert(row);
            if (const action_rec* a = t.action(currentEvent, table->actionOfRow(row)))
                t.copyToClipboard(*a);
        }
    }
    refresh();
}

// More than a test: accepting an Enabling action also reserves its source, so this is called right
// before the insertion. A locked delay or a second source warns at once, while misplaced actions
// are collected for one box at the end.
bool aevents_conf_widget::mayPaste(const action_rec& a)
{
    if (a.type() == action_type::delay && delayLocked(zr733_controller->confData, a.number)) {
        prompt().warning(runHooks().dialogParent(), tr("Warning!"), tr("This delay is locked!"));
        return false;
    }
    if (a.type() != action_type::enabling)
        return true;
    action_table& t = eventActions();
    const int source = action_table::sourceOfEvent(currentEvent);
    if (source < 0) {
        misplaced.append(a);
        return false;
    }
    // Only where the type editor itself would offer it: any input event with
    // Enable or Disable, a key's pressed event with Toggle.
    const bool input = source < img::inputCount;
    const int page = input ? pane_kind::inputs : pane_kind::remote;
    // A key's events come in threes, and remainder 2 is its "pressed" event; input events skip
    // that test.
    if ((!input && currentEvent % 3 != 2) || !isOperationAllowedOn(page, a.type(), 1, a.operation())) {
        misplaced.append(a);
        return false;
    }
    // -1 means no source yet. The same source passes again, so several events of one input can
    // carry Enabling actions.
    if (t.enablingSource != -1 && t.enablingSource != source) {
        prompt().warning(runHooks().dialogParent(), tr(" Illegal value!"),
            tr("Enabling input already defined: ") + enablingSourceText(t.enablingSource));
        return false;
    }
    t.enablingSource = source;
    return true;
}

void aevents_conf_widget::pasteActions()
{
    table->finishEditing();
    action_table& t = eventActions();
    if (t.actionClipboard.isEmpty() || !validEvent())
        return;
    const int current = table->currentRow();
    // If the current row stands for action 4, the copies start at 4 with "Before" checked and at 5
    // without it.
    int position = current >= 0 ? table->actionOfRow(current) + (checkBox_before->isChecked() ? 0 : 1)
                                : table->firstShownPosition();
    bool startsChanged = false;
    // Copies of the clipboard's records: a warning box runs the event loop.
    QList<action_rec> clip;
    misplaced.clear();
    for (const action_rec* a : t.actionClipboard)
        clip.append(*a);
    for (const action_rec& a : clip) {
        if (!mayPaste(a))
            continue;
        if (t.insertCopy(currentEvent, position, &a) < 0)
            continue;
        // Moves on only after a copy went in, so the clipboard's order is kept without gaps: three
        // copies starting at 5 land on 5, 6 and 7.
        ++position;
        if (isDelayStart(&a)) {
            zr733_controller->startedDelays.append(a.number);
            startsChanged = true;
        }
    }
    if (startsChanged)
        emit forceRefresh();
    refresh();
    // Comes last, so that the box opens over a table that already shows the paste.
    tellMisplaced();
}

void aevents_conf_widget::tellMisplaced()
{
    if (misplaced.isEmpty())
        return;
    QStringList lines { tr("Not pasted:") };
    for (const action_rec& a : std::as_const(misplaced))
        lines << QStringLiteral("  %1 %2").arg(actionTypeName(a.type()), actionText(a.type(), a.operation(), a.number));
    // Emptied before the box opens, because the box runs the event loop; the names are already in
    // the text.
    misplaced.clear();
    lines << tr(
        "Enabling stands only on an input's events (Enable, Disable)\nor on a key's \"pressed\" event (Toggle).");
    prompt().warning(runHooks().dialogParent(), tr("Warning!"), lines.join(u'\n'));
}
