#include "right_panel_widget.h"

right_panel_widget::right_panel_widget(zr733_controller_class*, QWidget* parent)
    : QFrame(parent)
{
    setGeometry(860, 23, 161, 678);
}
