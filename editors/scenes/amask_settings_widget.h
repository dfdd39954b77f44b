#pragma once
// The mask editor page. Like every editor object it is a widget built
// without a parent and never shown; what it shows goes on the page given.
// Placeholder until the real mask editor arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class zr733_controller_class;

class amask_settings_widget : public QWidget
{
    Q_OBJECT
public:
    amask_settings_widget(zr733_controller_class* controller, QWidget* parent);
    ~amask_settings_widget() override;

    zr733_controller_class* tmpDev = nullptr; // configuration read for copying, or none

public slots:
    // Reloads the editor from the configuration.
    void refresh();
    // The number of DMX channels in use changed.
    void limitChnls(int count);
    // Drops the configuration read for copying.
    void destTmpDev();
};
