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
    descriptions = c.allDescriptions();
    visual = visualTextOf(c);
}

void config_baseline::takeImage(const zr733_controller_class& c)
{
    // With no baseline, nothing a file keeps is known: the image alone
    // would make every description count as typed since.
    if (!image.isEmpty())
        c.packedImage(reinterpret_cast<u8*>(image.data()));
}

bool config_baseline::differs(const zr733_controller_class& c) const
{
    if (image.isEmpty())
        return false;
    return imageDiffers(c) || c.allDescriptions() != descriptions || visualTextOf(c) != visual;
}

bool config_baseline::imageDiffers(const zr733_controller_class& c) const
{
    return !image.isEmpty() && packedImage(c) != image;
}
