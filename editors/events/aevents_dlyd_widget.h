#pragma once
// The delayed events page (events 4096 to 4607).
// Placeholder until the real delayed events page arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class aevents_dlyd_widget : public QWidget
{
    Q_OBJECT
public:
    explicit aevents_dlyd_widget(QWidget* parent);

public slots:
    // Reloads the delays list and its action pane; the window's relay of
    // changed actions reaches this form.
    void refresh();
    void refresh(QWidget* source);
};
