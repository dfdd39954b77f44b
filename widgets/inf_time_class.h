#pragma once
// A time edit with an unlabelled check box beside it that stands for an
// infinite time; reports when the mouse leaves it. GUI thread only.

#include <QWidget>

class MyTimeEdit;
class QCheckBox;

class infTime_class : public QWidget
{
    Q_OBJECT
public:
    explicit infTime_class(QWidget* parent = nullptr);

    MyTimeEdit* timeEdit = nullptr;
    QCheckBox* infiniteBox = nullptr;

signals:
    void leaved(QWidget* self);

public slots:
    void editEnable(int state);

protected:
    void leaveEvent(QEvent* event) override;
};
