#include "config_baseline.h"

#include "zr733_controller_class.h"

#include <QDateTime>
#include <QIODevice>
#include <QTextStream>

namespace {
// The date a save writes says nothing of the configuration: none is written.
QString undatedText(const zr733_controller_class& c)
{
    QString text;
    QTextStream out(&text, QIODevice::WriteOnly);
    c.writeTextPart(out, QDateTime());
    out.flush();
    return text;
}
} // namespace

void config_baseline::take(const zr733_controller_class& c)
{
    image.resize(qsizetype(img::imageSize));
    c.packedImage(reinterpret_cast<u8*>(image.data()));
    text = undatedText(c);
}

bool config_baseline::differs(const zr733_controller_class& c) const
{
    if (image.isEmpty())
        return false;
    // The image first: where it differs, the text need not be written.
    QByteArray now(qsizetype(img::imageSize), Qt::Uninitialized);
    c.packedImage(reinterpret_cast<u8*>(now.data()));
    return now != image || undatedText(c) != text;
}
