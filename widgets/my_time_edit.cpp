#include "widgets/my_time_edit.h"

#include <QDateTime>
#include <QLineEdit>
#include <QMetaMethod>

MyTimeEdit::MyTimeEdit(QWidget* parent)
    : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("hh:mm:ss.zzz"));
    attachCorrection();
}

QTime MyTimeEdit::corrected(const QTime& time)
{
    if (!time.isValid())
        return time;
    const int ms = time.msec();
    const int r = ms % 100;
    if (r == 0)
        return time;
    int c;
    if (ms > 900)
        c = 900;
    else if (r <= 50)
        c = ms - r + 100;
    else
        c = ms - r;
    return QTime(time.hour(), time.minute(), time.second(), c);
}

QTime MyTimeEdit::bounded(const QTime& time) const
{
    if (time < minimumTime())
        return minimumTime();
    if (time > maximumTime())
        return maximumTime();
    return time;
}

void MyTimeEdit::setTime(const QTime& time)
{
    const QTime c = corrected(time);
    // A time the edit shows already, as it shows it when set, is left
    // alone: setting it again would change nothing but repaint the edit (a
    // reload sets every time edit of the page shown).
    if (c.isValid() && c == QTimeEdit::time() && lineEdit()->text() == textFromDateTime(QDateTime(date(), c)))
        return;
    QTimeEdit::setTime(c);
}

void MyTimeEdit::stepBy(int steps)
{
    if (currentSection() != MSecSection) {
        QTimeEdit::stepBy(steps);
        return;
    }
    // The toolkit steps this section by single milliseconds, never past
    // 0..999 and without carrying into the seconds; the correction then
    // turns each step into one of 100 ms. Doing both at once keeps the
    // uncorrected step from ever being reported.
    const QTime now = time();
    const int ms = qBound(0, now.msec() + steps, 999);
    const QTime next = bounded(corrected(QTime(now.hour(), now.minute(), now.second(), ms)));
    QTimeEdit::setTime(next);
    setSelectedSection(MSecSection);
}

void MyTimeEdit::updateDisplay(QTime time)
{
    const QTime c = corrected(time);
    if (c != time) {
        disconnect(this, &QDateTimeEdit::timeChanged, this, &MyTimeEdit::updateDisplay);
        QTimeEdit::setTime(c);
        attachCorrection();
    }
    QTime shown = QTimeEdit::time();
    emit timeChanged(shown);
}

void MyTimeEdit::attachCorrection()
{
    attaching = true;
    disconnect(this, &QDateTimeEdit::timeChanged, this, &MyTimeEdit::updateDisplay);
    connect(this, &QDateTimeEdit::timeChanged, this, &MyTimeEdit::updateDisplay);
    attaching = false;
}

void MyTimeEdit::connectNotify(const QMetaMethod& signal)
{
    QTimeEdit::connectNotify(signal);
    // Typed text reaches the toolkit's notification uncorrected. Keeping the
    // correction behind every other listener makes the corrected time the
    // last one each listener receives, so a listener that stores the time
    // stores what the edit shows.
    if (!attaching && signal == QMetaMethod::fromSignal(&QDateTimeEdit::timeChanged))
        attachCorrection();
}
