#include "app/main_window_vis_host.h"

#include "app/gui_class.h"
#include "link/monitor/ctrl_monitor.h"
#include "link/monitor/pokaz.h"
#include "link/panel/right_panel_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

main_window_vis_host::main_window_vis_host(gui_class* w)
    : window(w)
{
    setVisWindowHost(this);
}

main_window_vis_host::~main_window_vis_host()
{
    if (&visWindowHost() == this)
        setVisWindowHost(nullptr);
}

vis_background main_window_vis_host::background(bool designMode)
{
    vis_background b;
    const QComboBox* combo = designMode ? window->sketchBrightenCombo : window->bkDarkenCombo;
    b.divisor = combo->currentData().toInt();
    b.imageFile = (designMode ? window->sketchImageEdit : window->bkImageEdit)->text();
    b.fieldWidth = window->areaWidthSpin->value();
    b.fieldHeight = window->areaHeightSpin->value();
    return b;
}

bool main_window_vis_host::hideMonitorWindow() { return window->hideMonitorBox->isChecked(); }

QWidget* main_window_vis_host::dmxOutMonitor()
{
    return window->ctrlMonitor ? window->ctrlMonitor->dmxOutWindow.data() : nullptr;
}

QObject* main_window_vis_host::monitorBox() { return window->ctrlMonitor; }

void main_window_vis_host::saveProject() { window->rightPanel->saveConfToFileClick(); }

QAbstractButton* main_window_vis_host::liveButton() { return window->rightPanel->liveButton; }

QWidget* main_window_vis_host::iconHome() { return window; }

void main_window_vis_host::showFixtureCount(int count) { window->fixturesCountLabel->setText(QString::number(count)); }
