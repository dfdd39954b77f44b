#include "ascene_settings_widget.h"

#include "model/zr733_controller_class.h"

#include <QTableWidget>

int dmxChannelCount = 512;

ascene_settings_widget::ascene_settings_widget(zr733_controller_class* controller, QWidget* page)
    : QWidget(nullptr)
{
    zr733_controller = controller;
    dmxChannelCount = 512;
    // One row per scene, out of sight until the real editor lays out its page.
    sceneList = new QTableWidget(3072, 1, page);
    sceneList->hide();
}

ascene_settings_widget::~ascene_settings_widget() { destTmpDev(); }

void ascene_settings_widget::refresh() {}

void ascene_settings_widget::relabel() {}

void ascene_settings_widget::limitChnls(int count)
{
    if (count == dmxChannelCount)
        return;
    dmxChannelCount = count;
}

void ascene_settings_widget::sceneLiveOn() {}

void ascene_settings_widget::destTmpDev()
{
    delete tmpDev;
    tmpDev = nullptr;
}
