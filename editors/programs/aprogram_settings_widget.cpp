#include "aprogram_settings_widget.h"

#include "model/zr733_controller_class.h"

aprogram_settings_widget::aprogram_settings_widget(zr733_controller_class*, QWidget*)
    : QWidget(nullptr)
{
}

aprogram_settings_widget::~aprogram_settings_widget() { destTmpDev(); }

void aprogram_settings_widget::refresh() {}

void aprogram_settings_widget::relabel() {}

void aprogram_settings_widget::sceneCountChange(int, bool) {}

void aprogram_settings_widget::destTmpDev()
{
    delete tmpDev;
    tmpDev = nullptr;
}
