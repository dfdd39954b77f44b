/*
 * Derives a fixture's working data from its library item: figure, channel count, relocation
 * offsets, function letters and entries in the channel map. deriveFixtureModel runs the steps in
 * the order they depend on each other, since the offsets are sized by the channel count and the
 * channel pass reads the offsets. libItem must be set before either derive function is called.
 */
#include "visual/project/fixture_model.h"

#include "visual/project/channel_functions.h"
#include "visual/project/light_effect.h"
#include "xml/xml_node.h"

// Null and text that is not a whole number both give 0.
int fixtureNumber(const QString* text) { return text ? text->trimmed().toInt() : 0; }

// A missing and an empty variant share one key and so compare equal.
QString variantKey(const xml_node& item)
{
    const QString* variant = item.elementValue(QStringLiteral("variant"));
    return variant && !variant->isEmpty() ? *variant : QStringLiteral("_basic_");
}

bool isModel(const xml_node& item, const QString& provider, const QString& model, const QString& variant)
{
    const QString* p = item.elementValue(QStringLiteral("provider"));
    const QString* m = item.elementValue(QStringLiteral("model"));
    return p && m && *p == provider && *m == model && variantKey(item) == variant;
}

// An item without a provider or model matches nothing, not even itself.
bool sameModel(const xml_node& a, const xml_node& b)
{
    const QString* provider = a.elementValue(QStringLiteral("provider"));
    const QString* model = a.elementValue(QStringLiteral("model"));
    return provider && model && isModel(b, *provider, *model, variantKey(a));
}

namespace {

// The figure of a model that names none: a small line, as a new fixture's.
constexpr int defaultLightSize = 10;

void deriveRelocation(lightEffect* fx)
{
    // Sized and zeroed first, so a channel without a valid leaf keeps offset 0.
    fx->reloc.assign(size_t(fx->channelCount), 0);
    xml_node* relocNode = fx->deviceNode ? fx->deviceNode->findChild(QStringLiteral("reloc")) : nullptr;
    if (!relocNode || fx->channelCount == 0)
        return;
    for (const auto& leaf : relocNode->elements) {
        if (leaf->name != QLatin1String("channel"))
            continue;
        const QString* nrText = leaf->attribute(QStringLiteral("nr"));
        bool nrOk = false;
        bool valueOk = false;
        const int n = nrText ? nrText->trimmed().toInt(&nrOk) : 0;
        const int v = leaf->value.trimmed().toInt(&valueOk);
        // "nr" counts from 1, the vector from 0. Leaves that do not parse or lie outside the
        // channel count are skipped.
        if (nrOk && valueOk && n - 1 >= 0 && n - 1 < fx->channelCount)
            fx->reloc[size_t(n - 1)] = qBound(-fixtureNumberBound, v, fixtureNumberBound);
    }
}

} // namespace

void applyItemGeometry(lightEffect* fx, xml_node* item)
{
    // Whatever figure the fixture had before (another model's, say), it
    // ends as reading the devices back would make it.
    fx->lightWidth = defaultLightSize;
    fx->lightHeight = defaultLightSize;
    fx->shape = shapeCode(nullptr);
    fx->anchor = anchorCode(nullptr);
    xml_node* geometry = item->findChild(QStringLiteral("geometry"));
    if (!geometry)
        return;
    if (const QString* w = geometry->elementValue(QStringLiteral("width")))
        fx->lightWidth = fixtureNumber(w);
    if (const QString* h = geometry->elementValue(QStringLiteral("height")))
        fx->lightHeight = fixtureNumber(h);
    // Read last, so a diameter overrides width and height.
    if (const QString* d = geometry->elementValue(QStringLiteral("diameter")))
        fx->lightWidth = fx->lightHeight = fixtureNumber(d);
    fx->anchor = anchorCode(geometry->elementValue(QStringLiteral("anchor")));
    fx->shape = shapeCode(geometry->attribute(QStringLiteral("shape")));
}

void deriveFixtureModel(lightEffect* fx, QList<chnlMapEntry>& map)
{
    xml_node* item = fx->libItem;
    applyItemGeometry(fx, item);

    xml_node* firstDmx = item->findChild(QStringLiteral("dmx"));
    const int range = firstDmx ? fixtureNumber(firstDmx->elementValue(QStringLiteral("range"))) : 0;
    if (range > fixtureMaxChannels)
        fx->complete = false;
    fx->channelCount = qBound(0, range, fixtureMaxChannels);
    deriveRelocation(fx);

    deriveFixtureChannels(fx, map);
}

void deriveFixtureChannels(lightEffect* fx, QList<chnlMapEntry>& map)
{
    xml_node* item = fx->libItem;
    fx->functions = QString(12, u'-');
    for (int& c : fx->fnChannel)
        c = -1;
    // findNext takes no name: it continues the search findChild began on the item, so the body
    // must not start another one there.
    for (xml_node* dmx = item->findChild(QStringLiteral("dmx")); dmx; dmx = item->findNext()) {
        for (const auto& channel : dmx->children) {
            if (channel->name != QLatin1String("channel"))
                continue;
            const QString* nrText = channel->attribute(QStringLiteral("nr"));
            const int n = fixtureNumber(nrText);
            if (!nrText || n <= 0 || n > fixtureNumberBound)
                continue;
            const int code = channelFunctionCode(*channel);
            if (code < 0)
                continue;
            if (code == fnSpring)
                fx->fountainOn = 1;
            // Channel 3 with offset 2 gives k = 5, and with firstChannel 10 the map gets channel
            // 15. Beyond the end of reloc the offset counts as 0.
            const int k = n + (size_t(n - 1) < fx->reloc.size() ? fx->reloc[size_t(n - 1)] : 0);
            map.append(chnlMapEntry { fx->firstChannel + k, fx });
            fx->functions[code] = functionLetters.at(code);
            // If two channels share a function, the last one read stays here, while the map keeps
            // both.
            fx->fnChannel[code] = k;
        }
    }
}
