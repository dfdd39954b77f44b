#include "asettings_clock_widget.h"

asettings_clock_widget::asettings_clock_widget(QWidget* parent)
    : QWidget(parent)
{}

void asettings_clock_widget::refreshPage() {}
void asettings_clock_widget::showCalibration(int) {}
