#include "amask_settings_widget.h"

#include "model/zr733_controller_class.h"

amask_settings_widget::amask_settings_widget(zr733_controller_class* controller, QWidget*)
    : QWidget(nullptr)
{
    zr733_controller = controller;
}

amask_settings_widget::~amask_settings_widget() { destTmpDev(); }

void amask_settings_widget::refresh() {}

void amask_settings_widget::limitChnls(int) {}

void amask_settings_widget::destTmpDev()
{
    delete tmpDev;
    tmpDev = nullptr;
}
