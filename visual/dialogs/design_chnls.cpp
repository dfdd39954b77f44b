/*
 * Builds one channel's row and keeps its slider and spin box equal: a change in either is copied
 * to the other before sendVal() goes out, so whoever handles the signal may read either control.
 */
#include "visual/dialogs/design_chnls.h"

#include <QIcon>

designChnls::designChnls(
    int channelArg, int partnerArg, int value, int functionCodeArg, const QString& label, QWidget* parent)
    : QWidget(parent)
    , channel(quint16(channelArg))
    , partnerChannel(quint16(partnerArg))
    , functionCode(functionCodeArg)
{
    setupUi(this);
    // A partner of -1 becomes 0xFFFF in the 16-bit member, the mark hasPartner() tests. The range
    // is widened before the value is set, since a value such as 40000 could otherwise be clamped.
    if (partnerArg != -1) {
        hsSlider->setRange(0, 65535);
        sbValue->setRange(0, 65535);
    }
    hsSlider->setValue(value);
    sbValue->setValue(value);
    lbChannel->setText(label);
    pbColors->setIcon(QIcon(QStringLiteral(":/colors.png")));
    pbColors->hide();
    // Connected only now, so setting the starting value sends nothing.
    connect(hsSlider, &QSlider::valueChanged, this, &designChnls::hsValueChanged);
    connect(sbValue, &QSpinBox::valueChanged, this, &designChnls::sbValueChanged);
}

// Each control follows the other with its own signal off, so that one
// change of the user reports once.
void designChnls::hsValueChanged(int v)
{
    const int before = sbValue->value();
    disconnect(sbValue, nullptr, this, nullptr);
    sbValue->setValue(v);
    connect(sbValue, &QSpinBox::valueChanged, this, &designChnls::sbValueChanged);
    if (v != before)
        emit sendVal();
}

void designChnls::sbValueChanged(int v)
{
    const int before = hsSlider->value();
    disconnect(hsSlider, nullptr, this, nullptr);
    hsSlider->setValue(v);
    connect(hsSlider, &QSlider::valueChanged, this, &designChnls::hsValueChanged);
    if (v != before)
        emit sendVal();
}
