#include "aseq_settings_widget.h"

aseq_settings_widget::aseq_settings_widget(QWidget* parent)
    : QWidget(parent)
{}

void aseq_settings_widget::refresh() {}
void aseq_settings_widget::seqNumberChange(int, int, int, int) {}
