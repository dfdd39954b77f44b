#include "reconnect_dialog.h"

#include "link/transport/t_thread_device.h"
#include "model/zr733_controller_class.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

reconnectDialog::reconnectDialog(QList<QString>* serials, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Device not connected!"));
    // 360 wide; 50 above and 89 below the main window's centre.
    setFixedSize(360, 139);
    if (parent) {
        const QPoint centre = parent->geometry().center();
        move(centre.x() - 180, centre.y() - 50);
    }

    serialBox = new QComboBox(this);
    serialBox->setGeometry(120, 60, 120, 24);
    if (serials)
        for (const QString& s : *serials)
            serialBox->addItem(s);

    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setGeometry(250, 100, 80, 24);
    cancelButton->setDefault(true);
    changeButton = new QPushButton(tr("Change"), this);
    changeButton->setGeometry(140, 100, 80, 24);
    retryButton = new QPushButton(tr("Retry"), this);
    retryButton->setGeometry(30, 100, 80, 24);

    messageLabel = new QLabel(tr("Previously connected controller is no longer available!")
            + tr("\nRetry or choose another device to connect."),
        this);
    messageLabel->setGeometry(20, 20, 320, 40);
    messageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    connect(retryButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(changeButton, &QPushButton::clicked, this, &reconnectDialog::reconnect);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void reconnectDialog::reconnect()
{
    if (zr733_controller && zr733_controller->device)
        zr733_controller->device->setWantedSerial(serialBox->currentText());
    accept();
}
