#pragma once
// The remote-control settings page, made by the main window's form as its
// own tab page. Placeholder until the remote-control settings are built: it
// holds no controls yet. GUI thread only.

#include <QTabWidget>

class asettings_ired_tab : public QTabWidget
{
    Q_OBJECT
public:
    explicit asettings_ired_tab(QWidget* parent = nullptr);

public slots:
    // Reloads the page from the configuration.
    void refreshPage();
};
