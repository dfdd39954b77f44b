// The visualisation window's light modes: where the values that colour the
// fixtures come from in presentation.

#include "visual/window/zr_vgraph_class.h"

#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/vis_window_host.h"

#include <QMenu>

void zrVGraph_class::dropModeConnections()
{
    vis_window_host& host = visWindowHost();
    if (QObject* box = host.monitorBox())
        disconnect(box, nullptr, this, nullptr);
    if (QObject* monitor = host.dmxOutMonitor())
        disconnect(monitor, nullptr, this, nullptr);
}

void zrVGraph_class::enterPlainMode(int mode, const QColor& colour, const QString& title)
{
    dropModeConnections();
    closeLightDialogs(false);
    if (vis_project)
        for (lightEffect* fx : std::as_const(vis_project->fixtures))
            fx->color = colour;
    placeFixtures();
    lightMode = mode;
    actChooseScene->setVisible(false);
    groupControlMenu->setTitle(QString());
    groupControlMenu->setEnabled(false);
    setWindowTitle(title);
}

void zrVGraph_class::changeLightModeOn()
{
    enterPlainMode(lmAllOn, QColor(255, 255, 255, 255), tr("Orvanta733 visualisation: all fixtures on (offline)"));
}

void zrVGraph_class::changeLightModeOff()
{
    enterPlainMode(lmAllOff, QColor(0, 0, 0, 0), tr("Orvanta733 visualisation: all fixtures off (offline)"));
}
