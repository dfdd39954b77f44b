#pragma once
// The check box of one DMX input channel on the DMX input settings page:
// every change of its check state, by the user or by the program, is
// announced once more as monit(). GUI thread only.

#include <QCheckBox>

class mCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit mCheckBox(QWidget* parent);

signals:
    void monit();

public slots:
    void sendMonit(int state);

protected:
    void paintEvent(QPaintEvent* event) override;
};
