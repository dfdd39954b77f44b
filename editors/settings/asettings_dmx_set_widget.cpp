#include "asettings_dmx_set_widget.h"

#include "model/zr733_controller_class.h"

#include <QSignalBlocker>

namespace {
// Fields of an output channel's record.
enum SetField { recMin = 0, recMax = 1, recHystDown = 2, recHystUp = 3 };
constexpr int dmxSetChannels = 512;
constexpr u8 unset = 0xFF;
// The hysteresis levels a triggered channel starts from, and their bounds.
constexpr int triggeredDown = 50;
constexpr int triggeredUp = 200;
} // namespace

asettings_dmx_set_widget::asettings_dmx_set_widget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    spinChnlMax->setRange(fewestChannels, dmxSetChannels);
    channel = 0;
    connect(spinBoxMin, &QSpinBox::valueChanged, this, &asettings_dmx_set_widget::setMin);
    connect(spinBoxMax, &QSpinBox::valueChanged, this, &asettings_dmx_set_widget::setMax);
    connectHysteresis();
    connect(radioButtonLinear, &QRadioButton::toggled, this, &asettings_dmx_set_widget::setLinear);
    connect(radioButtonNonLinear, &QRadioButton::toggled, this, &asettings_dmx_set_widget::setNonLinear);
    connect(radioButtonTriggered, &QRadioButton::toggled, this, &asettings_dmx_set_widget::setTriggered);
    connect(sbMbft, &QSpinBox::valueChanged, this, &asettings_dmx_set_widget::setMbft);
    for (QSpinBox* s : { sbFromCh, sbToCh, sbFromChT, sbToChT })
        s->setRange(1, dmxSetChannels);
    // Each of these numbers reaches beyond its own box (the other bound of
    // its pair, the channel count of the list and of the editors): it is
    // taken when finished (Enter, leaving the box) or stepped. "20" typed
    // into "To" would otherwise pass through 2 and pull "From" down with it,
    // and 250 typed as the channel count would first cut the channels to 25.
    for (QSpinBox* s :
        { spinChnlMax, spinBoxMin, spinBoxMax, spinBoxHUp, spinBoxHDown, sbFromCh, sbToCh, sbFromChT, sbToChT })
        s->setKeyboardTracking(false);
    connect(sbFromCh, &QSpinBox::valueChanged, this, &asettings_dmx_set_widget::fromChnlChanged);
    connect(sbToCh, &QSpinBox::valueChanged, this, &asettings_dmx_set_widget::toChnlChanged);
    connect(gbEvGen, &QGroupBox::toggled, this, &asettings_dmx_set_widget::eventGenEnable);
    // The transmission widgets are connected by the first refreshForm().
}

u8* asettings_dmx_set_widget::image() const { return zr733_controller->confData; }

u8 asettings_dmx_set_widget::recordByte(int field) const { return image()[img::dmxOutRec(channel) + u32(field)]; }

void asettings_dmx_set_widget::setRecordByte(int field, int value)
{
    image()[img::dmxOutRec(channel) + u32(field)] = u8(value);
}

int asettings_dmx_set_widget::mbftFromCode(int code)
{
    switch (code) {
    case 0:
        return 8;
    case 1:
        return 10;
    default:
        return code + 10;
    }
}

int asettings_dmx_set_widget::codeFromMbft(int microseconds)
{
    switch (microseconds) {
    case 8:
        return 0;
    case 10:
        return 1;
    default:
        return microseconds - 10;
    }
}

void asettings_dmx_set_widget::selectChannel(int c)
{
    if (unsigned(c) < unsigned(dmxSetChannels))
        channel = c;
    refreshForm();
}

// --- The shown channel's record ---------------------------------------------

// Each slot shows its own value without calling itself again; a bound that
// moves the other box's value runs the other box's slot.
void asettings_dmx_set_widget::setMin(int v)
{
    {
        const QSignalBlocker self(spinBoxMin);
        spinBoxMin->setValue(v);
    }
    spinBoxMax->setMinimum(v + 1);
    setRecordByte(recMin, v);
    emit changed();
}

void asettings_dmx_set_widget::setMax(int v)
{
    {
        const QSignalBlocker self(spinBoxMax);
        spinBoxMax->setValue(v);
    }
    spinBoxMin->setMaximum(v - 1);
    setRecordByte(recMax, v);
    emit changed();
}

// The stored byte is the level asked for, also where the box can show only
// its own limit (an upper level of 0xFF shows as 254).
void asettings_dmx_set_widget::setHistUp(int v)
{
    {
        const QSignalBlocker self(spinBoxHUp);
        spinBoxHUp->setValue(v);
    }
    spinBoxHDown->setMaximum(spinBoxHUp->value() - 1);
    setRecordByte(recHystUp, v);
    emit changed();
}

void asettings_dmx_set_widget::setHistDown(int v)
{
    {
        const QSignalBlocker self(spinBoxHDown);
        spinBoxHDown->setValue(v);
    }
    spinBoxHUp->setMinimum(spinBoxHDown->value() + 1);
    setRecordByte(recHystDown, v);
    emit changed();
}

void asettings_dmx_set_widget::connectHysteresis()
{
    connect(spinBoxHDown, &QSpinBox::valueChanged, this, &asettings_dmx_set_widget::setHistDown, Qt::UniqueConnection);
    connect(spinBoxHUp, &QSpinBox::valueChanged, this, &asettings_dmx_set_widget::setHistUp, Qt::UniqueConnection);
}

void asettings_dmx_set_widget::disconnectHysteresis()
{
    disconnect(spinBoxHDown, &QSpinBox::valueChanged, this, &asettings_dmx_set_widget::setHistDown);
    disconnect(spinBoxHUp, &QSpinBox::valueChanged, this, &asettings_dmx_set_widget::setHistUp);
}

// Linear and non-linear dmxSetChannels have no levels: both boxes show a blank.
void asettings_dmx_set_widget::blankHysteresis()
{
    disconnectHysteresis();
    for (QSpinBox* s : { spinBoxHUp, spinBoxHDown }) {
        s->setSpecialValueText(QStringLiteral(" "));
        s->setRange(1, 1);
    }
}

void asettings_dmx_set_widget::setLinear(bool on)
{
    if (!on)
        return;
    blankHysteresis();
    setRecordByte(recHystUp, unset);
    setRecordByte(recHystDown, unset);
    emit changed();
}

void asettings_dmx_set_widget::setNonLinear(bool on)
{
    if (!on)
        return;
    blankHysteresis();
    setRecordByte(recHystUp, 0);
    setRecordByte(recHystDown, unset);
    emit changed();
}

// Chosen by hand, a triggered channel always starts from its default levels.
void asettings_dmx_set_widget::setTriggered(bool on)
{
    if (!on)
        return;
    spinBoxHUp->setSpecialValueText(QString());
    spinBoxHDown->setSpecialValueText(QString());
    spinBoxHUp->setRange(triggeredDown + 1, 254);
    spinBoxHDown->setRange(1, triggeredUp - 1);
    connectHysteresis();
    setHistUp(triggeredUp);
    setHistDown(triggeredDown);
    emit changed();
}

// --- Showing the model -------------------------------------------------------

void asettings_dmx_set_widget::refreshForm()
{
    showRange();
    showCharacteristic();
    showEventGeneration();
    showMbft();
    showTransmission();
}

// The bounds that the channel shown before left on the boxes must not clamp
// this channel's values: the boxes are opened wide first, quietly.
void asettings_dmx_set_widget::showRange()
{
    if (recordByte(recMin) >= recordByte(recMax)) {
        setRecordByte(recMin, 0);
        setRecordByte(recMax, unset);
    }
    const int min = recordByte(recMin);
    const int max = recordByte(recMax);
    {
        const QSignalBlocker quietMin(spinBoxMin);
        const QSignalBlocker quietMax(spinBoxMax);
        spinBoxMin->setRange(0, 254);
        spinBoxMax->setRange(1, 255);
        spinBoxMin->setValue(min);
        spinBoxMax->setValue(max);
    }
    setMin(min);
    setMax(max);
}

void asettings_dmx_set_widget::showCharacteristic()
{
    u8 down = recordByte(recHystDown);
    u8 up = recordByte(recHystUp);
    if (down != unset && down >= up) {
        // Damaged: read as linear.
        down = up = unset;
        setRecordByte(recHystDown, unset);
        setRecordByte(recHystUp, unset);
    }
    const bool triggered = down != unset;
    QRadioButton* radio = triggered ? radioButtonTriggered : up == 0 ? radioButtonNonLinear : radioButtonLinear;
    // A change of characteristic runs its handler (a triggered one writes
    // its defaults for a moment); the stored levels are written back below.
    radio->setChecked(true);
    // The boxes fit this channel whatever the one before left on them.
    if (triggered) {
        spinBoxHUp->setSpecialValueText(QString());
        spinBoxHDown->setSpecialValueText(QString());
        const QSignalBlocker quietUp(spinBoxHUp);
        const QSignalBlocker quietDown(spinBoxHDown);
        spinBoxHDown->setRange(1, 253);
        spinBoxHUp->setRange(2, 254);
        spinBoxHDown->setValue(down);
        spinBoxHUp->setValue(up);
    } else {
        blankHysteresis();
    }
    if (triggered)
        connectHysteresis();
    setHistDown(down);
    setHistUp(up);
}

// A range of the whole output, shown without storing: on while its first
// word names a channel (the words are unsigned, an unset 0xFFFF is off).
// Off, the boxes show the one channel `offChannel` (1-based) that switching
// the range on starts from: what they show comes from the configuration
// alone, never from what they showed before.
bool asettings_dmx_set_widget::showChannelRange(
    QGroupBox* box, QSpinBox* from, QSpinBox* to, u32 fromWord, u32 toWord, int offChannel)
{
    const QSignalBlocker quietBox(box);
    const QSignalBlocker quietFrom(from);
    const QSignalBlocker quietTo(to);
    const int first = get16(image(), fromWord);
    const bool on = first < dmxSetChannels;
    box->setChecked(on);
    from->setValue(on ? first + 1 : offChannel);
    to->setValue(on ? get16(image(), toWord) + 1 : offChannel);
    return on;
}

// A range switched on again shows what is stored, or when it was off the
// one channel `fallback` (0-based), which is stored.
void asettings_dmx_set_widget::reopenChannelRange(QSpinBox* from, QSpinBox* to, u32 fromWord, u32 toWord, int fallback)
{
    const QSignalBlocker quietFrom(from);
    const QSignalBlocker quietTo(to);
    if (get16(image(), fromWord) < dmxSetChannels) {
        from->setValue(get16(image(), fromWord) + 1);
        to->setValue(get16(image(), toWord) + 1);
    } else {
        from->setValue(fallback + 1);
        to->setValue(fallback + 1);
        put16(image(), fromWord, u16(fallback));
        put16(image(), toWord, u16(fallback));
    }
}

void asettings_dmx_set_widget::showEventGeneration()
{
    emit eventsTabEnabled(showChannelRange(gbEvGen, sbFromCh, sbToCh, img::evGenFrom, img::evGenTo, sbToCh->maximum()));
}

void asettings_dmx_set_widget::showMbft()
{
    const QSignalBlocker quiet(sbMbft);
    sbMbft->setValue(mbftFromCode(get16(image(), img::mbftCode)));
}

void asettings_dmx_set_widget::showTransmission()
{
    showChannelRange(gbTransparency, sbFromChT, sbToChT, img::transFrom, img::transTo, 1);
    // Connected from the first showing on.
    connect(
        sbFromChT, &QSpinBox::valueChanged, this, &asettings_dmx_set_widget::fromChnlChangedT, Qt::UniqueConnection);
    connect(sbToChT, &QSpinBox::valueChanged, this, &asettings_dmx_set_widget::toChnlChangedT, Qt::UniqueConnection);
    connect(gbTransparency, &QGroupBox::toggled, this, &asettings_dmx_set_widget::transparencyDisable,
        Qt::UniqueConnection);
}

// --- Settings of the whole output ----------------------------------------------

void asettings_dmx_set_widget::fromChnlChanged(int v)
{
    if (sbToCh->value() < v)
        sbToCh->setValue(v);
    put16(image(), img::evGenFrom, u16(v - 1));
    emit eventRangeChanged(v, sbToCh->value());
}

void asettings_dmx_set_widget::toChnlChanged(int v)
{
    if (sbFromCh->value() > v)
        sbFromCh->setValue(v);
    put16(image(), img::evGenTo, u16(v - 1));
    emit eventRangeChanged(sbFromCh->value(), v);
}

// Switched off, only the first channel is cleared; switched on again a
// range that was off starts at the last channel alone.
void asettings_dmx_set_widget::eventGenEnable(bool on)
{
    if (!on) {
        put16(image(), img::evGenFrom, 0xFFFF);
        emit eventRangeChanged(dmxSetChannels + 1, dmxSetChannels);
        emit eventGenSwitched(false);
        return;
    }
    reopenChannelRange(sbFromCh, sbToCh, img::evGenFrom, img::evGenTo, sbToCh->maximum() - 1);
    emit eventRangeChanged(sbFromCh->value(), sbToCh->value());
    emit eventGenSwitched(true);
}

void asettings_dmx_set_widget::fromChnlChangedT(int v)
{
    if (sbToChT->value() < v)
        sbToChT->setValue(v);
    put16(image(), img::transFrom, u16(v - 1));
}

void asettings_dmx_set_widget::toChnlChangedT(int v)
{
    if (sbFromChT->value() > v)
        sbFromChT->setValue(v);
    put16(image(), img::transTo, u16(v - 1));
}

// Unlike events generation, a transmission range switched on again starts
// at the first channel.
void asettings_dmx_set_widget::transparencyDisable(bool on)
{
    if (on)
        reopenChannelRange(sbFromChT, sbToChT, img::transFrom, img::transTo, 0);
    else
        put16(image(), img::transFrom, 0xFFFF);
}

void asettings_dmx_set_widget::setMbft(int v) { put16(image(), img::mbftCode, u16(codeFromMbft(v))); }
