#pragma once
// One row of the light control dialog: a fixture channel's slider and spin
// box kept equal (0..255, or 0..65535 for a channel with a partner holding
// its high byte), its label and, on the red, green and blue rows, the
// colour chooser button. A user change gives exactly one sendVal().
// GUI thread only.

#include "ui_modifunc.h"

#include <QWidget>

class designChnls : public QWidget, public Ui::modiFunc
{
    Q_OBJECT
public:
    // `channel` and `partnerChannel` are 0-based fixture channels with
    // their relocation (-1: no partner); `value` the row's value now.
    designChnls(int channel, int partnerChannel, int value, int functionCode, const QString& label, QWidget* parent);

    quint16 channel;
    quint16 partnerChannel; // 0xFFFF: none
    int functionCode;

    bool hasPartner() const { return partnerChannel != 0xFFFF; }

signals:
    void sendVal();

private slots:
    void hsValueChanged(int v);
    void sbValueChanged(int v);
};
