// The events generator of the Other page: the user picks a kind, a mode and
// a number, and the connected controller raises that event as if it had
// happened, so that its actions can be tried on the installation.

#include "app/event_number.h"
#include "app/gui_class.h"
#include "link/protocol/controller_protocol.h"
#include "link/transport/t_thread_device.h"
#include "seams/prompt.h"
#include "model/zr733_controller_class.h"

#include <QComboBox>
#include <QStatusBar>
#include <QSpinBox>

namespace {
// A busy control pipe refuses now and then; the request is simply repeated.
constexpr int generateAttempts = 10;
constexpr int statusTimeout = 5000; // ms
} // namespace

void gui_class::prepEvMode(int modes)
{
    evModeCombo->clear();
    switch (modes) {
    case 1:
        evModeCombo->addItem(tr("N/A"), modes);
        evModeCombo->setEnabled(false);
        break;
    case 2:
        evModeCombo->addItem(tr("On"), modes);
        evModeCombo->addItem(tr("Off"), modes);
        evModeCombo->setEnabled(true);
        break;
    case 3:
        evModeCombo->addItem(tr("Start"), modes);
        evModeCombo->addItem(tr("Repeat"), modes);
        evModeCombo->addItem(tr("Stop"), modes);
        evModeCombo->setEnabled(true);
        break;
    default:
        break;
    }
    evModeCombo->setCurrentIndex(0);
}

void gui_class::evTypeChanged(int index)
{
    const int base = evTypeCombo->itemData(index).toInt() & 0xFFFF;
    const event_kind* kind = eventKindByBase(base);
    if (!kind)
        return;
    prepEvMode(kind->modes);
    // A number beyond the new kind's range goes to its nearest bound.
    evNumberSpin->setRange(1, kind->highest);
}

void gui_class::Wygeneruj()
{
    if (!controller->isConnected()) {
        prompt().critical(this, tr("Orvanta733"), tr("Not connected!", "QMessageBox"));
        return;
    }
    const int mode = evModeCombo->currentIndex();
    const int modes = evModeCombo->itemData(mode).toInt();
    const int base = evTypeCombo->itemData(evTypeCombo->currentIndex()).toInt() & 0xFFFF;
    const quint16 event = generatedEvent(base, evNumberSpin->value(), modes, mode);
    // The request's index field carries the event number high byte first.
    const int index = zr733_controller_class::swap16(event);
    for (int attempt = 0; attempt < generateAttempts; ++attempt)
        if (controller->device->controlWrite(reqGenerateEvent, 0, index, nullptr, 0) >= 0) {
            // Told on the status bar: a box after every try would stand in
            // the way of trying one event after the other.
            QString name = evTypeCombo->currentText() + QLatin1Char(' ') + QString::number(evNumberSpin->value());
            if (modes > 1)
                name += QLatin1Char(' ') + evModeCombo->currentText();
            statusBar()->showMessage(tr("Event generated: %1").arg(name), statusTimeout);
            return;
        }
    prompt().warning(this, tr("USB Interface"), tr("Control error!"));
}
