#include "asettings_dmx_set_widget.h"

#include <QSpinBox>

asettings_dmx_set_widget::asettings_dmx_set_widget(QWidget* parent)
    : QWidget(parent)
{
    spinChnlMax = new QSpinBox(this);
    spinChnlMax->setRange(24, 512);
    spinChnlMax->setValue(512);
    spinChnlMax->hide();
}

void asettings_dmx_set_widget::eventGenEnable(bool) {}
