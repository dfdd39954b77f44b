#include "asettings_ired_tab.h"

asettings_ired_tab::asettings_ired_tab(QWidget* parent)
    : QTabWidget(parent)
{
}

void asettings_ired_tab::refreshPage() {}
