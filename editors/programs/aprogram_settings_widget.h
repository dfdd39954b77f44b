#pragma once
// The program editor page. Like every editor object it is a widget built
// without a parent and never shown; what it shows goes on the page given.
// Placeholder until the real program editor arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class QPushButton;
class QTableView;
class zr733_controller_class;

class aprogram_settings_widget : public QWidget
{
    Q_OBJECT
public:
    aprogram_settings_widget(zr733_controller_class* controller, QWidget* parent);
    ~aprogram_settings_widget() override;

    zr733_controller_class* tmpDev = nullptr; // configuration read for copying, or none
    QPushButton* editSceneButton = nullptr; // "Edit current scene"
    QTableView* stepTable = nullptr; // steps of the current program, one row each
    int currentProgram = 0; // 0-based
    int programCount = 512; // rows of the program list

signals:
    // Scene descriptions were changed here.
    void relabelScenes();

public slots:
    // Reloads the editor from the configuration.
    void refresh();
    // Writes the program descriptions into the program list.
    void relabel();
    // Shows `count` steps for the current program; `force` redoes every cell.
    void sceneCountChange(int count, bool force);
    // Drops the configuration read for copying.
    void destTmpDev();
};
