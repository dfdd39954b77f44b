#pragma once
// The pop-up editor of a delay's time on the delays page: either undefined
// or 0.1 s to 23:59:59.9, confirmed with "O.K." or left with "Cancel".
// GUI thread only.

#include "model/image_layout.h"

#include <QWidget>

class QCheckBox;
class QPushButton;
class MyTimeEdit;

class delayTimeEdit : public QWidget
{
    Q_OBJECT
public:
    explicit delayTimeEdit(QWidget* parent);

    QCheckBox* definedBox;
    MyTimeEdit* timeEdit;
    QPushButton* okButton;
    QPushButton* cancelButton;

signals:
    void abort(QWidget* editor);
    void save(QWidget* editor);

public slots:
    // Tenths 1..864000 are shown as a defined time; anything else undefined.
    void setValue(u32 tenths);
    // The shown time in tenths; 0xFFFFFFFF when undefined.
    u32 value();
    void newCheckState(int state);
    void slotAbort();
    void slotSave();

protected:
    // A pop-up closed by a click outside it: the view is told as for "Cancel".
    void closeEvent(QCloseEvent* event) override;

private:
    bool answered = false;
};
