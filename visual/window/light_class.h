#pragma once
// A fixture's light on the visualisation canvas: the picture of its line
// or circle in the fixture's colour, or, for a fountain, the tube, basin
// and water column drawn from the shown DMX values. GUI thread.

#include <QLabel>

class lightEffect;

class light_class : public QLabel
{
    Q_OBJECT
public:
    light_class(lightEffect* fixture, QWidget* parent);

    lightEffect* const fixture; // the fixture owns this light

public slots:
    void mouseMoveEvent(QMouseEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
