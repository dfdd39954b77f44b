#pragma once
// Keeps Enter in a dialog's lists, tables, combo boxes, check boxes, tool
// buttons and dials from reaching the dialog's default button: there Enter
// presses nothing the user did not aim at. From a text or number field Enter
// still presses the default button, and a focused push button takes it
// itself. Lives on the dialog it guards, in the GUI thread.

#include <QObject>

class QDialog;

class enter_guard : public QObject
{
    Q_OBJECT
public:
    // Guards `dialog`; the guard is its child and goes with it.
    static void install(QDialog* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit enter_guard(QDialog* dialog);
    QDialog* dialog;
};
