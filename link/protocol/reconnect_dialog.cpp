/*
 * Builds a small fixed-size dialog that lets the user retry, pick another controller by serial, or
 * give up. The constructor creates and places the widgets, has fitTexts() widen them for the
 * current font and language, and then positions the window. Retry and Change both end in Accepted;
 * they differ only in that Change first hands the chosen serial to the transport. Nothing is
 * reopened here: that is left to whoever ran the dialog.
 */
#include "reconnect_dialog.h"

#include "link/transport/t_thread_device.h"
#include "model/zr733_controller_class.h"
#include "seams/aux_window_place.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

// `serials` may be null and is only read here, its entries being copied into the box.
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
    // Needs all the widgets to exist, and comes before placeAuxWindow(), which is given the
    // position after widening.
    fitTexts();
    if (parent)
        placeAuxWindow(this, parent, pos());

    connect(retryButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(changeButton, &QPushButton::clicked, this, &reconnectDialog::reconnect);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void reconnectDialog::fitTexts()
{
    // The message is longer than 320 pixels in most fonts and languages:
    // the dialog widens around its centre, everything keeping its place
    // relative to the middle; a longer button word widens its button.
    int widest = 0;
    // Measured line by line, since the width of the whole text would add both lines together.
    for (const QString& line : messageLabel->text().split(QLatin1Char('\n')))
        widest = qMax(widest, messageLabel->fontMetrics().horizontalAdvance(line));
    // With a widest line of 400, extra is 400 + 4 - 320 = 84: the dialog grows to 444 and moves 42
    // left, the label grows to 404, and the box and buttons move 42 right.
    const int extra = qMax(0, widest + 4 - messageLabel->width());
    if (extra > 0) {
        setFixedSize(width() + extra, height());
        move(x() - extra / 2, y());
        messageLabel->resize(messageLabel->width() + extra, messageLabel->height());
        for (QWidget* w : std::initializer_list<QWidget*> { serialBox, cancelButton, changeButton, retryButton })
            w->move(w->x() + extra / 2, w->y());
    }
    for (QPushButton* b : { cancelButton, changeButton, retryButton }) {
        const int need = b->fontMetrics().horizontalAdvance(b->text())
            + b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)
            + 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        // Grows to both sides to keep the button's middle: one 80 wide that needs 100 starts 10
        // further left.
        if (need > b->width())
            b->setGeometry(b->x() - (need - b->width()) / 2, b->y(), need, b->height());
    }
}

void reconnectDialog::reconnect()
{
    // Without a controller or a device no serial is stored, yet the dialog still closes as
    // accepted, just like Retry.
    if (zr733_controller && zr733_controller->device)
        zr733_controller->device->setWantedSerial(serialBox->currentText());
    accept();
}
