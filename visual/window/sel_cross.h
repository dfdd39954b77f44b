#pragma once
// The cross shown over a selected fixture's icon: two pixels wide, yellow
// and blue, so that it shows on a light and on a dark background. GUI thread.

#include <QLabel>

class lightEffect;

class sel_cross : public QLabel
{
    Q_OBJECT
public:
    sel_cross(lightEffect* fixture, QWidget* parent);

    lightEffect* const fixture; // the fixture owns this cross

protected:
    void paintEvent(QPaintEvent* event) override;
};
