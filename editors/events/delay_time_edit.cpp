/*
 * Edits a delay held in tenths of a second, with a check box that decides between a time and
 * "undefined". The caller loads it with setValue, waits for save or abort, and reads the result
 * with value; closing the window unanswered counts as abort.
 */
#include "delay_time_edit.h"

#include "widgets/my_time_edit.h"

#include <QCheckBox>
#include <QPushButton>

namespace {
constexpr u32 longestDelay = 863999; // 23:59:59.9
constexpr u32 undefinedDelay = 0xFFFFFFFF;
} // namespace

delayTimeEdit::delayTimeEdit(QWidget* parent)
    : QWidget(parent)
{
    definedBox = new QCheckBox(tr("Defined"), this);
    definedBox->setGeometry(6, 6, 130, 26);
    timeEdit = new MyTimeEdit(this);
    timeEdit->setDisplayFormat(QStringLiteral("HH'h' mm'm' ss.zzz's'"));
    // Keeps a defined delay at one tenth or more, the smallest value setValue accepts as defined.
    timeEdit->setMinimumTime(QTime(0, 0, 0, 100));
    // Matches the unchecked box, since stateChanged fires only on a change.
    timeEdit->setEnabled(false);
    timeEdit->setGeometry(6, 38, 140, 28);
    okButton = new QPushButton(QStringLiteral("O.K."), this);
    okButton->setGeometry(152, 5, 72, 28);
    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setGeometry(152, 38, 72, 28);

    connect(definedBox, &QCheckBox::stateChanged, this, &delayTimeEdit::newCheckState);
    connect(cancelButton, &QPushButton::clicked, this, &delayTimeEdit::slotAbort);
    connect(okButton, &QPushButton::clicked, this, &delayTimeEdit::slotSave);
}

// Splits the tenths into clock fields: 36615 gives 1 h, 1 min, 1 s and 500 ms, which value() turns
// back into 36615.
void delayTimeEdit::setValue(u32 t)
{
    if (t >= 1 && t <= 864000) {
        timeEdit->setTime(QTime(int(t / 36000), int(t / 600 % 60), int(t / 10 % 60), int(t % 10 * 100)));
        definedBox->setChecked(true);
    } else {
        definedBox->setChecked(false);
    }
}

u32 delayTimeEdit::value()
{
    if (!definedBox->isChecked())
        return undefinedDelay;
    const QTime t = timeEdit->time();
    const u32 tenths = u32((t.hour() * 3600 + t.minute() * 60 + t.second()) * 10 + t.msec() / 100);
    if (tenths > longestDelay) {
        setValue(undefinedDelay);
        return undefinedDelay;
    }
    return tenths;
}

void delayTimeEdit::newCheckState(int state) { timeEdit->setEnabled(state == Qt::Checked); }

void delayTimeEdit::slotAbort()
{
    answered = true;
    emit abort(this);
}

void delayTimeEdit::slotSave()
{
    answered = true;
    emit save(this);
}

// The flag keeps a close that follows either button from sending an abort as well.
void delayTimeEdit::closeEvent(QCloseEvent* event)
{
    if (!answered)
        slotAbort();
    QWidget::closeEvent(event);
}
