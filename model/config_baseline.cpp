#include "config_baseline.h"

#include "zr733_controller_class.h"

#include <QIODevice>
#include <QTextStream>

namespace {
QByteArray packedImage(const zr733_controller_class& c)
{
    QByteArray image(qsizetype(img::imageSize), Qt::Uninitialized);
    c.packedImage(reinterpret_cast<u8*>(image.data()));
    return image;
}

// Shared, not copied: a full show's nine thousand take a few microseconds.
QList<QString> descriptionsOf(const zr733_controller_class& c)
{
    QList<QString> all;
    const auto add = [&all](const auto& texts) {
        for (const QString& t : texts)
            all.append(t);
    };
    all.reserve(qsizetype(c.sceneDesc.size() + c.maskDesc.size() + c.programDesc.size() + c.eventDesc.size()
        + c.stateDesc.size() + c.inputDesc.size() + c.rcKeyDesc.size() + c.panelDesc.size()));
    add(c.sceneDesc);
    add(c.maskDesc);
    add(c.programDesc);
    add(c.eventDesc);
    add(c.stateDesc);
    add(c.inputDesc);
    add(c.rcKeyDesc);
    add(c.panelDesc);
    return all;
}

QString visualTextOf(const zr733_controller_class& c)
{
    QString text;
    QTextStream out(&text, QIODevice::WriteOnly);
    writeVisualText(out, c.textVisual());
    out.flush();
    return text;
}
} // namespace

void config_baseline::take(const zr733_controller_class& c)
{
    // Into the block of the last baseline: a fresh one costs its pages.
    image.resize(qsizetype(img::imageSize));
    c.packedImage(reinterpret_cast<u8*>(image.data()));
    descriptions = descriptionsOf(c);
    visual = visualTextOf(c);
}

bool config_baseline::differs(const zr733_controller_class& c) const
{
    if (image.isEmpty())
        return false;
    return packedImage(c) != image || descriptionsOf(c) != descriptions || visualTextOf(c) != visual;
}
