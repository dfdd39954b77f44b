#include "asettings_dmx_widget.h"

#include "asettings_dmx_set_widget.h"

asettings_dmx_widget::asettings_dmx_widget(QWidget* parent)
    : QWidget(parent)
{
    setWidget = new asettings_dmx_set_widget(this);
}

void asettings_dmx_widget::refreshPage() {}
