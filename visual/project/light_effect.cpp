/*
 * Turns a fixture's library model and the DMX values into what the canvas shows: a light colour, a
 * fountain's water level and a description. mixColor and fountainLevel both walk the model's
 * channels through forEachDrawnChannel, which looks up the value behind a channel with
 * channelValue, from firstChannel and reloc. Those two fields and libItem therefore have to be
 * filled in first. The overloads without an argument take the values from vis_project; while it is
 * null the colour stays as it was and the level is 0. Results that outlast a call are kept in the
 * fixture, in color and fountainOn.
 */
#include "visual/project/light_effect.h"

#include "visual/project/channel_functions.h"
#include "visual/project/fixture_model.h"
#include "visual/project/v_project.h"
#include "xml/xml_node.h"

#include <QCoreApplication>

namespace {

constexpr int dmxChannels = 512;

struct rgb
{
    qint64 r = 0;
    qint64 g = 0;
    qint64 b = 0;
};

// "r,g,b": a part that is not a number counts as 0; a component outside
// 0..255 makes the whole colour black.
rgb channelColour(const xml_node& channel)
{
    const QString* text = channel.elementValue(QStringLiteral("color"));
    if (!text)
        return {};
    // Commas become blanks and empty parts are dropped, so "255, 128,0" gives 255, 128 and 0.
    // Missing parts stay 0, and a fourth part is ignored.
    QString spaced = *text;
    spaced.replace(u',', u' ');
    const QStringList parts = spaced.split(u' ', Qt::SkipEmptyParts);
    qint64 c[3] = { 0, 0, 0 };
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        c[i] = parts.at(i).toLongLong();
    for (const qint64 v : c)
        if (v < 0 || v > 255)
            return {};
    return { c[0], c[1], c[2] };
}

// Calls f(channel element, its function, its value) for each "channel" of
// the item's first "dmx" element (the only one the drawing reads) that has
// a number and a function, in document order.
template <typename F> void forEachDrawnChannel(const lightEffect& fx, const quint8* values, F f)
{
    if (!fx.libItem)
        return;
    for (const auto& dmx : fx.libItem->children) {
        if (dmx->name != QLatin1String("dmx"))
            continue;
        for (const auto& channel : dmx->children) {
            if (channel->name != QLatin1String("channel"))
                continue;
            const QString* nr = channel->attribute(QStringLiteral("nr"));
            const QString* function = channel->elementValue(QStringLiteral("function"));
            if (nr && function)
                f(*channel, *function, fx.channelValue(values, fixtureNumber(nr)));
        }
        // Leaving here, even when the element had no channels, keeps later "dmx" elements out of
        // the drawing.
        return;
    }
}

const quint8* shownValues() { return vis_project ? vis_project->dmxValues : nullptr; }

} // namespace

lightEffect::lightEffect(int nr, int x, int y, QObject* parent)
    : QObject(parent)
    , number(nr)
    , posX(x)
    , posY(y)
{
    for (int& c : fnChannel)
        c = -1;
    setObjectName(QLatin1String("Efekt_") + QString::number(nr));
}

lightEffect::~lightEffect()
{
    delete icon;
    delete light;
    delete cross;
}

QString lightEffect::describeFixture() const
{
    QString description = QCoreApplication::translate("lightEffect", "Fixture No. %1 ").arg(number);
    if (!libItem) {
        description += QCoreApplication::translate("lightEffect", ": undefined!");
        return description;
    }
    // The texts are appended rather than filled in with arg(), so a percent sign in a model's name
    // stays as it is.
    for (const char* leaf : { "model", "variant", "provider" })
        if (const QString* v = libItem->elementValue(QLatin1String(leaf)))
            description += QLatin1String(": ") + *v;
    const QString* dmx = deviceNode ? deviceNode->elementValue(QStringLiteral("dmx")) : nullptr;
    if (!dmx)
        return description;
    description += QLatin1String(" ( ") + *dmx + QLatin1String(" - ");
    const xml_node* model = libItem->findChild(QStringLiteral("dmx"));
    const QString* range = model ? model->elementValue(QStringLiteral("range")) : nullptr;
    bool firstOk = false;
    bool rangeOk = false;
    // Address 10 with a range of 4 reads "( 10 - 13 )". The sum is made in 64 bits so that large
    // numbers in the file cannot overflow it; when either text is not a number, a question mark
    // takes the place of the last channel.
    const int first = dmx->toInt(&firstOk);
    const int count = range ? range->toInt(&rangeOk) : 0;
    if (firstOk && rangeOk)
        description += QStringLiteral("%1 )").arg(qint64(first) + count - 1);
    else
        description += QLatin1String("? )");
    return description;
}

void lightEffect::storeGeometry()
{
    if (!deviceNode)
        return;
    xml_node* geometry = deviceNode->findChild(QStringLiteral("geometry"));
    if (!geometry)
        geometry = deviceNode->addChild(QStringLiteral("geometry"));
    geometry->setElement(QStringLiteral("x"), QString::number(posX));
    geometry->setElement(QStringLiteral("y"), QString::number(posY));
    geometry->setElement(QStringLiteral("rotate"), QString::number(rotation));
}

int lightEffect::channelValue(const quint8* dmxValues, int n) const
{
    if (!dmxValues)
        return 0;
    // n counts from 1, while reloc and firstChannel count from 0: with firstChannel 9, n = 3 and
    // reloc[2] = 4 the index is 9 + 2 + 4 = 15. A channel without a reloc entry is not moved. The
    // 64-bit sum cannot overflow before the range check.
    const qint64 entry = qint64(n) - 1;
    const qint64 offset = entry >= 0 && entry < qint64(reloc.size()) ? reloc[size_t(entry)] : 0;
    const qint64 index = qint64(firstChannel) + entry + offset;
    return index >= 0 && index < dmxChannels ? dmxValues[index] : 0;
}

void lightEffect::mixColor() { mixColor(shownValues()); }

void lightEffect::mixColor(const quint8* dmxValues)
{
    if (!dmxValues)
        return;
    color = QColor();
    enum kind { brightness, filter, dimmer };
    struct source
    {
        kind k;
        int value;
        rgb colour;
    };
    // The channels are gathered first because their kind, not their place in the document, sets
    // the order of the steps: brightness is summed, then filtered, then dimmed.
    QList<source> sources;
    forEachDrawnChannel(*this, dmxValues, [&sources](const xml_node& channel, const QString& function, int value) {
        // The names stand in the order of the enum, since k is both the index here and the kind
        // that is stored. A new kind has to go into both, and the loop must reach it.
        static const QLatin1String names[]
            = { QLatin1String("brightness"), QLatin1String("filter"), QLatin1String("dimmer") };
        for (int k = brightness; k <= dimmer; ++k)
            if (function == names[k])
                sources.append({ kind(k), value, channelColour(channel) });
    });
    if (sources.isEmpty())
        return;
    rgb sum;
    qint64 d = 255;
    int brightnessCount = 0;
    int dimmerCount = 0;
    for (const source& s : std::as_const(sources)) {
        if (s.k == brightness) {
            ++brightnessCount;
            sum.r += s.colour.r * s.value;
            sum.g += s.colour.g * s.value;
            sum.b += s.colour.b * s.value;
        } else if (s.k == dimmer) {
            ++dimmerCount;
            // Dimmers multiply: two of them at 128 take d from 255 to 128 and then to 64.
            d = d * s.value / 255;
        }
    }
    if (brightnessCount == 0) {
        // Without a brightness channel the lamp counts as full white, so that filters and dimmers
        // have something to work on.
        sum = { 255, 255, 255 };
    } else {
        // Mixed colours may add up past full: two red channels at 255 give 510, which is cut to
        // 255.
        sum.r = qMin<qint64>(sum.r / 255, 255);
        sum.g = qMin<qint64>(sum.g / 255, 255);
        sum.b = qMin<qint64>(sum.b / 255, 255);
    }
    for (const source& s : std::as_const(sources)) {
        if (s.k != filter)
            continue;
        // A filter at 0 lets everything through (pass is 65025, the divisor), and at 255 it leaves
        // just its own colour's share. At 128 a component the filter's colour lacks drops from 255
        // to 255 * 32385 / 65025 = 127.
        const qint64 pass = (255 - s.value) * 255;
        sum.r = sum.r * (s.colour.r * s.value + pass) / 65025;
        sum.g = sum.g * (s.colour.g * s.value + pass) / 65025;
        sum.b = sum.b * (s.colour.b * s.value + pass) / 65025;
    }
    if (dimmerCount > 0 && d < 255) {
        sum.r = sum.r * d / 255;
        sum.g = sum.g * d / 255;
        sum.b = sum.b * d / 255;
    }
    color = QColor(int(sum.r), int(sum.g), int(sum.b), 255);
}

int lightEffect::fountainLevel() { return fountainLevel(shownValues()); }

int lightEffect::fountainLevel(const quint8* dmxValues)
{
    if (shape != shapeFountain || !dmxValues)
        return 0;
    int level = 0;
    forEachDrawnChannel(*this, dmxValues, [this, &level](const xml_node& channel, const QString& function, int value) {
        if (function == QLatin1String("spring")) {
            level = value;
        } else if (function == QLatin1String("spring-switch")) {
            int lo = 0;
            int hi = 255;
            if (const xml_elem* mode = channel.element(QStringLiteral("mode"))) {
                bool loOk = false;
                bool hiOk = false;
                const QString* loText = mode->attribute(QStringLiteral("lvllo"));
                const QString* hiText = mode->attribute(QStringLiteral("lvlhi"));
                const int loValue = loText ? loText->trimmed().toInt(&loOk) : 0;
                const int hiValue = hiText ? hiText->trimmed().toInt(&hiOk) : 0;
                if (loOk)
                    lo = loValue & 0xFF;
                if (hiOk)
                    hi = hiValue & 0xFF;
            }
            // Between the thresholds, and on them, the earlier state holds. With the default 0 and
            // 255 neither test can succeed, so a channel without a "mode" changes nothing.
            if (value < lo)
                fountainOn = 0;
            else if (value > hi)
                fountainOn = 1;
        }
    });
    // Decided after the walk, so the switch works whether its channel stands before or after the
    // spring channel.
    return fountainOn != 0 ? level : 0;
}
