#pragma once
// A fixture's 21 x 21 icon on the visualisation canvas: its picture tells
// whether the fixture is complete and whether it is selected; moving the
// mouse over it shows the fixture's description. GUI thread.

#include <QLabel>

class lightEffect;

class fixture_icon : public QLabel
{
    Q_OBJECT
public:
    fixture_icon(lightEffect* fixture, QWidget* parent);

    // The picture from `complete` and `selected`.
    void updateIcon();
    // The resource of the picture for that state.
    static QString iconResource(bool complete, bool selected);

    lightEffect* const fixture; // the fixture owns this icon

public slots:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// Shows the text in the status bar of the main window holding `over` for
// 8 seconds (nothing when there is none).
void showFixtureDescription(QWidget* over, const QString& text);
