#include "as_conf_widget.h"

as_conf_widget::as_conf_widget(QWidget* parent)
    : QGroupBox(parent)
{}

void as_conf_widget::refresh() {}
