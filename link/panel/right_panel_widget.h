#pragma once
// The operation panel at the right edge of the main window: connection,
// working mode, send/read/save/open of the configuration.
// Placeholder until the real operation panel arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QFrame>

class QLabel;
class QPushButton;
class zr733_controller_class;

class right_panel_widget : public QFrame
{
    Q_OBJECT
public:
    right_panel_widget(zr733_controller_class* controller, QWidget* parent);

    QPushButton* clearConfButton = nullptr; // "Clear config" (none yet)
    QPushButton* normalButton = nullptr; // "Normal" (none yet)
    QLabel* serialLabel = nullptr; // (none yet)
    QLabel* firmwareLabel = nullptr; // (none yet)
    QLabel* clockLabel = nullptr; // (none yet)

signals:
    // Live mode was switched on: the scene editor should announce its scene.
    void turnOnSceneLive();
};
