#pragma once
// A time edit whose milliseconds always rest on a whole hundred, so that every
// time it shows is a whole number of tenths of a second. GUI thread only.

#include <QTime>
#include <QTimeEdit>

class MyTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit MyTimeEdit(QWidget* parent = nullptr);

    // Snaps before the toolkit reports the change, so that listeners of
    // QDateTimeEdit::timeChanged see only the corrected time.
    void setTime(const QTime& time);
    void stepBy(int steps) override;

    // The time on a whole hundred of milliseconds that `time` is shown as.
    static QTime corrected(const QTime& time);

signals:
    // Once per change of the shown time, always on a whole hundred of
    // milliseconds. Hides the toolkit's timeChanged(QTime): connect to that
    // one as &QDateTimeEdit::timeChanged.
    void timeChanged(QTime& time);

public slots:
    void updateDisplay(QTime time);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void attachCorrection();
    QTime bounded(const QTime& time) const;

    bool attaching = false;
};
