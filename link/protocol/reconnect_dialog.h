#pragma once
// Offered when the controller the program was connected to is gone but
// others are attached: retry, or take another controller by its serial.
// Built in code; run modally through prompt(). GUI thread.

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

class reconnectDialog : public QDialog
{
    Q_OBJECT
public:
    reconnectDialog(QList<QString>* serials, QWidget* parent);

    QComboBox* serialBox;
    QPushButton* cancelButton;
    QPushButton* changeButton;
    QPushButton* retryButton;
    QLabel* messageLabel;

public slots:
    // "Change": the next open looks for the serial chosen in the box.
    void reconnect();

private:
    void fitTexts();
};
