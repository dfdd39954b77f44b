#pragma once
// One DMX channel's cell: its level as a number on a colour from the box's
// shared 64 palettes. A press shows the channel's threshold event
// descriptions. GUI thread only.

#include "model/image_layout.h"

#include <QLabel>
#include <QList>

class dmx_value_class : public QLabel
{
    Q_OBJECT
public:
    dmx_value_class(int channel, bool isOutput, const QList<QPalette*>* palettes, QWidget* parent);

    // Draws `level` unless it is the one shown already.
    void showValue(u8 level);
    // The tooltip text for the channel's On/Off events.
    QString descriptionText() const;

    u8 isOutput;
    int channel;
    i16 shownValue = -1;
    const QList<QPalette*>* palettes; // the box's; not owned

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
