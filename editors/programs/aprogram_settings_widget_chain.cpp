// The program editor page: the current program's chained event and its
// fade-down time after a break. Both live in the image, not in the program
// model, and are written the moment a control changes.

#include "aprogram_settings_widget.h"

#include "widgets/inf_time_class.h"
#include "widgets/my_time_edit.h"
#include "model/delay_owner.h"
#include "model/program_chain.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// Kinds of chained event: the combo items' data, each the first event
// number of its block ("Nothing" lies above every event).
constexpr int kindNothing = 0xFFFF;
constexpr int kindSequence = evSequence; // 0x1200
constexpr int kindDelay = evDelay; // 0x1000
constexpr int kindInternal = evVirtual; // 0x400
// The word written for no event. It lies above the sequence block, so kindOf() reads it back as
// kindNothing.
constexpr u16 noChain = 0xFFFF;
constexpr u16 notUsed = 0xFFFF;

// One 16-bit word per program, indexed from 0: program index 3 has its word 6 bytes into the
// table.
u32 chainOff(int p) { return img::programChain + 2u * u32(p); }
u32 breakFadeOff(int p) { return img::programBreakFade + 2u * u32(p); }

// The kind a stored code shows as; 0 for codes no kind shows (DMX, clock ...).
int kindOf(u16 code)
{
    // The blocks are tested before the catch-all for high codes below, which relies on sequence
    // codes having returned already. For example, 0x1003 gives kindDelay.
    if (code >= kindInternal && code < kindInternal + 1024)
        return kindInternal;
    if (code >= kindDelay && code < kindDelay + img::delayCount)
        return kindDelay;
    if (code >= kindSequence && code < kindSequence + img::sequenceCount)
        return kindSequence;
    if (code > kindSequence + img::sequenceCount - 1)
        return kindNothing;
    return 0;
}

// 0 means that the kind has no number to choose; applyChainRange() then locks the number box.
int highestNumber(int kind)
{
    switch (kind) {
    case kindInternal:
        return 1024;
    case kindDelay:
        return img::delayCount;
    case kindSequence:
        return img::sequenceCount;
    default:
        return 0;
    }
}

} // namespace

// Shows the stored event as kind plus a number counted from 1: 0x1005 becomes kindDelay and 6.
// Both controls are disconnected while they are filled, and chainTypeChanged() is then called once
// by hand, so loading also writes the word back through storeChain().
void aprogram_settings_widget::loadChain()
{
    disconnect(chainTypeConnection);
    disconnect(chainNumberConnection);
    const u16 code = get16(zr733_controller->confData, chainOff(currentProgram));
    const int kind = kindOf(code);
    const int index = kind ? chainTypeBox->findData(kind) : -1;
    chainTypeBox->setCurrentIndex(index);
    if (kind && kind != kindNothing) {
        // The range must fit the new kind before the value is set, or the spin box would clamp the
        // number to the previous kind's range.
        applyChainRange(kind);
        chainNumberBox->setValue(code - kind + 1);
    }
    chainTypeChanged(index);
    connectChain();
}

void aprogram_settings_widget::applyChainRange(int kind)
{
    // A spin box shows its special text in place of its minimum, so a text left over would hide
    // number 1.
    chainNumberBox->setSpecialValueText(QString());
    chainNumberBox->setEnabled(true);
    const int highest = highestNumber(kind);
    if (highest > 0) {
        chainNumberBox->setRange(1, highest);
        return;
    }
    // With the range 0 to 0 the value is always the minimum, which makes the "- -" show.
    chainNumberBox->setRange(0, 0);
    chainNumberBox->setSpecialValueText(QStringLiteral("- -"));
    chainNumberBox->setEnabled(false);
}

void aprogram_settings_widget::chainTypeChanged(int index)
{
    const int kind = index < 0 ? 0 : u16(chainTypeBox->itemData(index).toInt());
    // Setting the range can clamp the number, so the value is read for storing only afterwards.
    applyChainRange(kind);
    storeChain(kind, chainNumberBox->value());
}

void aprogram_settings_widget::chainNoChanged()
{
    const int index = chainTypeBox->currentIndex();
    storeChain(index < 0 ? 0 : u16(chainTypeBox->itemData(index).toInt()), chainNumberBox->value());
}

void aprogram_settings_widget::storeChain(int kind, int v)
{
    // The inverse of loadChain(): kindSequence with number 3 gives 0x1200 + 3 - 1 = 0x1202.
    u16 code = kind > evCount - 1 ? noChain : u16(kind + v - 1);
    if (kind == kindDelay && v >= 1 && delayLocked(zr733_controller->confData, v - 1)) {
        // A delay of a sequence runs only as part of it: the lowest delay
        // that is neither started elsewhere nor owned takes its place.
        const int replacement
            = program_chain::lowestFreeDelay(zr733_controller->confData, zr733_controller->startedDelays);
        if (replacement >= 0) {
            // setValue() does not emit editingFinished, so this does not lead back into
            // chainNoChanged().
            chainNumberBox->setValue(replacement + 1);
            code = u16(kindDelay + replacement);
        } else {
            {
                // Without the blocker the index change would call chainTypeChanged(), and through
                // it this method again, in the middle of the correction.
                const QSignalBlocker blocker(chainTypeBox);
                chainTypeBox->setCurrentIndex(0);
            }
            applyChainRange(kindNothing);
            code = noChain;
        }
        // The message names the number asked for, as v is left unchanged; the controls already
        // show the replacement.
        prompt().information(runHooks().dialogParent(), tr("Delay already in use!"),
            tr("Delay #%1 is blocked by sequence!\nCorrected!").arg(v));
    }
    put16(zr733_controller->confData, chainOff(currentProgram), code);
}

// All three connections are cut first, so that filling the controls for another program does not
// write to the image. The time edit is reconnected only when a time is in use; the one second
// shown otherwise is a mere placeholder.
void aprogram_settings_widget::loadBreakFade()
{
    disconnectBreakTime();
    disconnect(breakStateConnection);
    disconnect(breakLeaveConnection);
    const u16 t = get16(zr733_controller->confData, breakFadeOff(currentProgram));
    MyTimeEdit* edit = breakFadeEdit->timeEdit;
    if (t == notUsed) {
        edit->setTime(QTime(0, 0, 1));
        breakFadeEdit->infiniteBox->setChecked(true);
        edit->setEnabled(false);
    } else {
        edit->setTime(tenthsToTime(t));
        breakFadeEdit->infiniteBox->setChecked(false);
        edit->setEnabled(true);
        connectBreakTime();
    }
    breakStateConnection
        = connect(breakFadeEdit->infiniteBox, &QCheckBox::stateChanged, this, &aprogram_settings_widget::breakTimeOff);
    connectBreakLeave();
}

void aprogram_settings_widget::connectBreakTime()
{
    disconnect(breakTimeConnection);
    breakTimeConnection = connect(breakFadeEdit->timeEdit, &MyTimeEdit::timeChanged, this,
        qOverload<QTime&>(&aprogram_settings_widget::newBreakTime));
}

void aprogram_settings_widget::disconnectBreakTime() { disconnect(breakTimeConnection); }

void aprogram_settings_widget::connectBreakLeave()
{
    disconnect(breakLeaveConnection);
    breakLeaveConnection = connect(
        breakFadeEdit, &infTime_class::leaved, this, qOverload<QWidget*>(&aprogram_settings_widget::newBreakTime));
}

void aprogram_settings_widget::connectChain()
{
    // The index signal also fires on changes made by code, while editingFinished waits for Enter
    // or loss of focus. Nothing is disconnected here, so the caller must have done it, or the
    // slots would run twice.
    chainTypeConnection
        = connect(chainTypeBox, &QComboBox::currentIndexChanged, this, &aprogram_settings_widget::chainTypeChanged);
    chainNumberConnection
        = connect(chainNumberBox, &QSpinBox::editingFinished, this, &aprogram_settings_widget::chainNoChanged);
}

void aprogram_settings_widget::breakTimeOff(int state)
{
    MyTimeEdit* edit = breakFadeEdit->timeEdit;
    if (state == Qt::Checked) {
        // Cut before the placeholder is set, so that its one second is not taken for an entered
        // time.
        disconnectBreakTime();
        disconnect(breakLeaveConnection);
        edit->setTime(QTime(0, 0, 1));
        edit->setEnabled(false);
        put16(zr733_controller->confData, breakFadeOff(currentProgram), notUsed);
        return;
    }
    // Times are stored in tenths of a second, so 10 matches the one second shown. It is written
    // directly because the edit may already hold that time and the signals are still off.
    put16(zr733_controller->confData, breakFadeOff(currentProgram), 10);
    edit->setTime(QTime(0, 0, 1));
    edit->setEnabled(true);
    connectBreakTime();
    connectBreakLeave();
}

void aprogram_settings_widget::newBreakTime(QTime& time)
{
    put16(zr733_controller->confData, breakFadeOff(currentProgram), u16(timeToTenths(time)));
}

void aprogram_settings_widget::newBreakTime(QWidget*)
{
    // loadBreakFade() connects the leave signal even with the box ticked, so the box is asked
    // first; otherwise the placeholder would replace notUsed.
    const u16 t
        = breakFadeEdit->infiniteBox->isChecked() ? notUsed : u16(timeToTenths(breakFadeEdit->timeEdit->time()));
    put16(zr733_controller->confData, breakFadeOff(currentProgram), t);
}
