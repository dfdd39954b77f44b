#pragma once
// The per-channel DMX output form of the DMX output settings page, with the
// page-wide "Output Channels Limit" that the scene and mask editors follow.
// Placeholder until the real DMX output settings arrive: only the channel
// limit exists (24 to 512, 512 at start). GUI thread only.

#include <QWidget>

class QSpinBox;

class asettings_dmx_set_widget : public QWidget
{
    Q_OBJECT
public:
    explicit asettings_dmx_set_widget(QWidget* parent);

    QSpinBox* spinChnlMax = nullptr; // number of DMX output channels in use

signals:
    // The DMX output events page lists these channels (1-based) from its
    // next refresh: emitted by events generation switched on or off and by
    // the range boxes.
    void eventRangeChanged(int fromChannel, int toChannel);
    // Events generation switched on (the DMX output events page becomes
    // usable and lists its range at once) or off (it is put out of reach).
    // Emitted after the range.
    void eventGenSwitched(bool on);

public slots:
    // Switches the DMX output events generation on or off.
    void eventGenEnable(bool on);
};
