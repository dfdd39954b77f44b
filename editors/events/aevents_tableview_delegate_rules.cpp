// The action edit rules: how a committed cell editor is written into the
// action lists, keeping one enabling source, the delays of sequences free of
// other starts, the list of started delays and the rule table's operations.

#include "action_vocabulary.h"
#include "aevents_tableview_delegate.h"
#include "aevents_tableview_widget.h"
#include "dtl_widget.h"
#include "enabling_source.h"
#include "model/delay_owner.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"
#include "stl_widget.h"

#include <QComboBox>
#include <QSpinBox>

namespace {
using table_t = aevents_tableview_widget;

action_table& actions() { return zr733_controller->actionTable; }

bool isDelayStart(int type, int operation) { return type == action_type::delay && operation == 0; }

QString blockedText(int delay)
{
    return aevents_tableview_delegate::tr("Delay #%1 is blocked by sequence #%2!")
        .arg(delay + 1)
        .arg(delayOwner(zr733_controller->confData, delay) + 1);
}

// A spin box's value, with text typed but not yet taken.
int spinValue(QSpinBox* spin)
{
    spin->interpretText();
    return spin->value();
}
} // namespace

void aevents_tableview_delegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* self = const_cast<aevents_tableview_delegate*>(this);
    // Into the action the editor was opened for, or nowhere: an editor of an
    // event no longer shown writes nothing.
    const int i = actionOfEditor(editor, index);
    action_table& t = actions();
    if (const action_rec* a = t.action(event, i)) {
        const action_rec before = *a;
        bool changed = false;
        switch (index.column()) {
        case table_t::colType:
            if (auto* box = qobject_cast<QComboBox*>(editor))
                changed = self->commitType(box, i);
            break;
        case table_t::colNumber:
            changed = self->commitNumber(editor, i);
            break;
        case table_t::colAction:
            changed = self->commitOperation(editor, i);
            break;
        case table_t::colDaytime:
            if (auto* dtl = qobject_cast<DTL_widget*>(editor)) {
                u8 start = 0xFF, end = 0xFF;
                dtl->limits(&start, &end);
                t.setDayLimits(event, i, start, end);
            }
            break;
        case table_t::colStates:
            // Only "Set" stores; every other way out of the window cancels.
            if (auto* stl = qobject_cast<StL_widget*>(editor); stl && stl->isSaving()) {
                u8 groupA = 0xFF;
                u32 words[4] = { 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu };
                stl->limits(&groupA, words);
                t.setStateLimits(event, i, groupA, words);
            }
            break;
        default:
            break;
        }
        if (changed)
            self->keepStartedDelays(before, i);
    }
    // Dropped or not, the table shows what the model holds.
    emit self->forceRefresh();
}

bool aevents_tableview_delegate::commitType(QComboBox* editor, int i)
{
    if (editor->currentIndex() < 0)
        return false;
    action_table& t = actions();
    int type = editor->currentData().toInt();
    const int oldType = editedAction.type();
    const int source = action_table::sourceOfEvent(event);

    if (type == action_type::enabling) {
        if (source < 0)
            return false;
        if (t.enablingSource == -1 || t.enablingSource == source) {
            t.enablingSource = source;
        } else {
            prompt().warning(runHooks().dialogParent(), tr(" Illegal value!"),
                tr("Enabling input already defined: ") + enablingSourceText(t.enablingSource));
            type = action_type::scene;
            editor->setCurrentIndex(0);
        }
    }
    // The number the action holds as the new type: a panel's number for a
    // panel message and back, then kept inside the new type's targets.
    int number = t.number(event, i);
    if (type == action_type::panelMessage) {
        if (oldType != action_type::panelMessage)
            number = 0x0100; // panel 1, message 0
    } else if (oldType == action_type::panelMessage) {
        // The panel becomes the number; all panels become all targets.
        const int panel = editedAction.number >> 8;
        number = panel == allPanels ? allTargets : panel;
    }
    // A target the new type does not have would reach the controller.
    const int targets = targetCount(type);
    if (targets > 0 && number != allTargets && number >= targets)
        number = targets - 1;
    // The delay the action will start is judged, not the number it held as
    // its old type; and before anything changes, so that a dropped edit
    // leaves the enabling source with the action that still holds it.
    if (type == action_type::delay && editedAction.operation() == 0) {
        number = delayStartRule(number);
        if (number < 0)
            return false;
    }
    t.setType(event, i, type);
    if (oldType == action_type::enabling && type != action_type::enabling)
        releaseEnablingSource(t, source);
    if (type == action_type::panelMessage)
        t.setOperation(event, i, 0);
    t.setNumber(event, i, number);
    checkOperation(i);
    if (type != action_type::enabling)
        emit actionTypeChgd(type);
    return true;
}

bool aevents_tableview_delegate::commitNumber(QWidget* editor, int i)
{
    int v = 0;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->currentIndex() < 0)
            return false;
        v = box->currentData().toInt();
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        v = spinValue(spin);
    } else {
        return false;
    }
    action_table& t = actions();
    const int type = editedAction.type();
    if (isDelayStart(type, editedAction.operation())) {
        if (v == 0) {
            if (!zr733_controller->startedDelays.contains(editedAction.number)) {
                prompt().warning(
                    runHooks().dialogParent(), tr("Delay already in use!"), blockedText(editedAction.number));
                return false;
            }
        } else if (delayLocked(zr733_controller->confData, v - 1)) {
            const int m = repairedDelay(v - 1);
            if (m < 0)
                return false;
            v = m + 1;
        }
    }
    int number;
    if (type == action_type::panelMessage)
        number = (v == 0 ? allPanels : v) * 256 + (t.number(event, i) & 0xFF);
    else
        number = v == 0 ? allTargets : v - 1;
    t.setNumber(event, i, number);
    checkOperation(i);
    emit actionNoChgd(type == action_type::panelMessage ? number : v);
    return true;
}

bool aevents_tableview_delegate::commitOperation(QWidget* editor, int i)
{
    action_table& t = actions();
    if (editedAction.type() == action_type::panelMessage) {
        auto* spin = qobject_cast<QSpinBox*>(editor);
        if (!spin)
            return false;
        t.setNumber(event, i, (t.number(event, i) & 0xFF00) | spinValue(spin));
        return true;
    }
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box || box->currentIndex() < 0)
        return false;
    const int operation = box->currentData().toInt();
    if (operation == 0 && editedAction.type() == action_type::delay) {
        const int number = delayStartRule(t.number(event, i));
        if (number < 0)
            return false;
        t.setNumber(event, i, number);
    }
    t.setOperation(event, i, operation);
    return true;
}

int aevents_tableview_delegate::delayStartRule(int n)
{
    const u8* image = zr733_controller->confData;
    if (n == allTargets) {
        for (int d = 0; d < img::delayCount; ++d) {
            if (delayLocked(image, d)) {
                prompt().critical(
                    runHooks().dialogParent(), tr("Action failed!"), tr("Some delays are blocked by sequences!"));
                return -1;
            }
        }
        return n;
    }
    if (!delayLocked(image, n))
        return n;
    return repairedDelay(n);
}

int aevents_tableview_delegate::repairedDelay(int blocked)
{
    const u8* image = zr733_controller->confData;
    const QList<u16>& started = zr733_controller->startedDelays;
    // The lowest delay nothing starts yet, and no sequence's own.
    int m = 0;
    while (m < img::delayCount && (started.contains(u16(m)) || delayLocked(image, m)))
        ++m;
    if (m == img::delayCount) {
        prompt().critical(runHooks().dialogParent(), tr("Action failed!"), tr("To many delays defined!"));
        return -1;
    }
    const int answer = prompt().choice(Prompt::Question, runHooks().dialogParent(), tr("Delay already in use!"),
        blockedText(blocked), { tr("Repair"), tr("Cancel") }, 0, -1);
    return answer == 0 ? m : -1;
}

void aevents_tableview_delegate::checkOperation(int i)
{
    action_table& t = actions();
    const int type = t.type(event, i);
    const int number = t.number(event, i);
    const int form = type == action_type::panelMessage ? number : editorNumber(u16(number));
    if (isOperationAllowed(type, form, t.operation(event, i)))
        return;
    int fallback = 4;
    // Where "Off" is refused too (Enabling on a key), the first operation
    // the page offers.
    if (!isOperationAllowed(type, form, fallback)) {
        const QList<vocabulary_item> offered = offeredOperations(type, form == 0, paneKind);
        if (!offered.isEmpty())
            fallback = offered.first().data;
    }
    t.setOperation(event, i, fallback);
}

void aevents_tableview_delegate::keepStartedDelays(const action_rec& before, int i)
{
    const action_rec* a = actions().action(event, i);
    if (!a)
        return;
    const bool wasStart = isDelayStart(before.type(), before.operation());
    const bool isStart = isDelayStart(a->type(), a->operation());
    if (wasStart == isStart && (!isStart || before.number == a->number))
        return;
    QList<u16>& started = zr733_controller->startedDelays;
    if (wasStart)
        started.removeOne(before.number);
    if (isStart)
        started.append(a->number);
}
