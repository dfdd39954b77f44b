#include "aevents_ired_widget.h"

aevents_ired_widget::aevents_ired_widget(QWidget* parent)
    : QWidget(parent)
{}

void aevents_ired_widget::refreshPage() {}

void aevents_ired_widget::afterReload() {}
