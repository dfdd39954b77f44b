/*
 * Builds the description of a fixture line by line from three sources: the fixture's own values,
 * its library item and its device element. Either element may be null: text() then falls back to a
 * placeholder or leaves the line out. The channel line combines the device's address with the
 * library's channel count and the fixture's channel offsets.
 */
#include "visual/window/fixture_info.h"

#include "visual/project/fixture_model.h"
#include "visual/project/light_effect.h"
#include "xml/xml_node.h"

#include <QStringList>

QString fixture_info::leafOrUndefined(xml_node* item, const char* leaf)
{
    const QString* v = item ? item->elementValue(QLatin1String(leaf)) : nullptr;
    return v ? *v : tr("undefined!");
}

QString fixture_info::itemDescription(xml_node* item)
{
    const xml_node* description = item ? item->findChild(QStringLiteral("description")) : nullptr;
    // The leaf's name is itself translated, so each translation can pick the description in its
    // own language.
    const QString* text = description ? description->elementValue(tr("en")) : nullptr;
    return text ? *text : tr("No description!");
}

// "DMX channels from F to L", or each channel listed where the fixture is
// relocated or has a single channel.
QString fixture_info::dmxLine(const lightEffect& fx, const QString& dmx)
{
    bool ok = false;
    const int value = dmx.toInt(&ok);
    // Counted from 0, and 0 also when the text is not a number; 64 bits keep the sums below from
    // overflowing.
    const qint64 first = ok ? qint64(value) - 1 : 0;
    const xml_node* model = fx.libItem ? fx.libItem->findChild(QStringLiteral("dmx")) : nullptr;
    const QString* rangeText = model ? model->elementValue(QStringLiteral("range")) : nullptr;
    bool rangeOk = false;
    int range = rangeText ? rangeText->toInt(&rangeOk) : 0;
    if (!rangeOk)
        range = 0;
    // A hand-edited library cannot make the box list millions of channels.
    range = qBound(-1, range, fixtureMaxChannels);
    bool relocated = false;
    for (const int offset : fx.reloc)
        relocated = relocated || offset != 0;
    // Address 10 with range 4 gives first = 9 and "from 10 to 13"; with range 0 the end is left
    // out.
    if (!relocated && range != 1) {
        QString line = tr("DMX channels from %1").arg(first + 1);
        if (range != 0)
            line += tr(" to %1").arg(first + range);
        return line;
    }
    QString line = tr("DMX channels: ");
    for (int i = 0; i < range; ++i) {
        // Channels beyond the end of `reloc` are not shifted. Address 10, range 3 and offsets 0,
        // 2, 0 list 10, 13, 12.
        const qint64 offset = size_t(i) < fx.reloc.size() ? fx.reloc[size_t(i)] : 0;
        line += QStringLiteral("%1, ").arg(first + 1 + i + offset);
    }
    // Drops the separator after the last channel.
    line.chop(2);
    return line;
}

QString fixture_info::text(const lightEffect& fx)
{
    xml_node* item = fx.libItem;
    QStringList lines;
    lines << tr("Fixture No. %1").arg(fx.number);
    lines << tr("Position: %1 X %2").arg(fx.posX).arg(fx.posY);
    lines << tr("Provider: %1").arg(leafOrUndefined(item, "provider"));
    lines << tr("Model: %1").arg(leafOrUndefined(item, "model"));
    // Unlike provider and model, a missing variant gets no placeholder line.
    if (const QString* variant = item ? item->elementValue(QStringLiteral("variant")) : nullptr)
        lines << tr("Variant: %1").arg(*variant);
    lines << itemDescription(item);
    const xml_node* device = fx.deviceNode;
    if (const QString* label = device ? device->elementValue(QStringLiteral("label")) : nullptr)
        lines << tr("Label: \"%1\"").arg(*label);
    if (const QString* dmx = device ? device->elementValue(QStringLiteral("dmx")) : nullptr)
        lines << dmxLine(fx, *dmx);
    return lines.join(QStringLiteral("\r\n"));
}
