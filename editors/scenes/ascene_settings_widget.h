#pragma once
// The scene editor page. Like every editor object it is a widget built
// without a parent and never shown; what it shows goes on the page given.
// Placeholder until the real scene editor arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class QTabWidget;
class QTableWidget;
class zr733_controller_class;

// Number of DMX channels in use, followed by the scene and mask editors.
extern int dmxChannelCount;

class ascene_settings_widget : public QWidget
{
    Q_OBJECT
public:
    ascene_settings_widget(zr733_controller_class* controller, QWidget* parent);
    ~ascene_settings_widget() override;

    zr733_controller_class* tmpDev = nullptr; // configuration read for copying, or none
    QTableWidget* sceneList = nullptr; // the 3072 scenes, one row each
    QTabWidget* sceneTabs = nullptr; // index 0 is the single-channel tab (none yet)

signals:
    void sceneChanged(int scene);

public slots:
    // Reloads the editor from the configuration.
    void refresh();
    // Writes every scene description into the scene list.
    void relabel();
    // The number of DMX channels in use changed.
    void limitChnls(int count);
    // Announces the current scene again for a live controller.
    void sceneLiveOn();
    // Drops the configuration read for copying.
    void destTmpDev();
};
