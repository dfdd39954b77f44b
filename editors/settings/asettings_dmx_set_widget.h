#pragma once
// The DMX output settings form beside the channel list: the value range and
// characteristic of one output channel, and the settings of the whole
// output (channel count, events generation range, input signal transmission
// range, mark between frames). Every edit goes into the image at once.
// GUI thread only.

#include "model/image_layout.h"
#include "ui_dmxoutputset.h"

#include <QWidget>

class asettings_dmx_set_widget : public QWidget, public Ui::dmxOutputSet
{
    Q_OBJECT
public:
    explicit asettings_dmx_set_widget(QWidget* parent);

    // The fewest output channels the channel limit box takes (the most is
    // every channel of the image).
    static constexpr int fewestChannels = 24;

    int channel = 0; // 0-based output channel whose record the form shows

    // Shows channel c (ignored unless 0..511), and the global settings.
    void selectChannel(int c);
    // Shows the record of `channel` (repairing a damaged one) and the
    // global settings, without storing anything else.
    void refreshForm();

    // The mark between frames in microseconds for an image code, and back.
    static int mbftFromCode(int code);
    static int codeFromMbft(int microseconds);

signals:
    // The shown channel's record was written.
    void changed();
    // The DMX output events page lists these channels (1-based) from its
    // next refresh: emitted by events generation switched on or off and by
    // the range boxes; an empty range is 513 to 512.
    void eventRangeChanged(int fromChannel, int toChannel);
    // Events generation switched on (the DMX output events page becomes
    // usable and lists its range at once) or off (it is put out of reach).
    // Emitted after the range.
    void eventGenSwitched(bool on);
    // Events generation as the form shows it from the image: the DMX output
    // events tab is usable exactly while it is on.
    void eventsTabEnabled(bool on);

public slots:
    // Events generation range (1-based values of the spin boxes).
    void fromChnlChanged(int v);
    void toChnlChanged(int v);
    void eventGenEnable(bool on);
    // DMX input signal transmission range.
    void fromChnlChangedT(int v);
    void toChnlChangedT(int v);
    void transparencyDisable(bool on);
    // Mark between frames in microseconds (8 means no delay).
    void setMbft(int v);

private slots:
    void setMin(int v);
    void setMax(int v);
    void setHistUp(int v);
    void setHistDown(int v);
    void setLinear(bool on);
    void setNonLinear(bool on);
    void setTriggered(bool on);

private:
    u8* image() const;
    u8 recordByte(int field) const;
    void setRecordByte(int field, int value);
    void showRange();
    void showCharacteristic();
    void showEventGeneration();
    void showMbft();
    void showTransmission();
    void connectHysteresis();
    void disconnectHysteresis();
    void blankHysteresis();
    bool showChannelRange(QGroupBox* box, QSpinBox* from, QSpinBox* to, u32 fromWord, u32 toWord, int offChannel);
    void reopenChannelRange(QSpinBox* from, QSpinBox* to, u32 fromWord, u32 toWord, int fallback);
};
