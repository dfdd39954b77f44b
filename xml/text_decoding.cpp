#include "xml/text_decoding.h"

#include <QIODevice>
#include <QStringDecoder>
#include <atomic>

namespace {
std::atomic<const char*> codePage { "windows-1250" };
} // namespace

const char* codePageForLanguage(QStringView languageCode)
{
    if (languageCode == u"pl")
        return "windows-1250";
    if (languageCode == u"ru")
        return "windows-1251";
    return "windows-1252";
}

void setTextLanguage(QStringView languageCode) { codePage = codePageForLanguage(languageCode); }

const char* textCodePage() { return codePage; }

QString decodeText(QByteArrayView bytes)
{
    // Not stateless: a letter cut in two at the very end (a file cut short)
    // stays in the decoder's state instead of counting as an error, so the
    // rest of a UTF-8 file is not taken for 8-bit text.
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Qt decodes the Windows code pages through ICU; a Qt built without it
    // knows none of them, and Latin-1 then keeps at least the letters the
    // three pages share with it.
    QStringDecoder local(textCodePage(), QStringConverter::Flag::Stateless);
    if (!local.isValid())
        return QString::fromLatin1(bytes);
    return local(bytes);
}


bool readDecodedText(QIODevice& device, qint64 limitBytes, QString* text)
{
    text->clear();
    if (!device.isSequential() && device.size() - device.pos() > limitBytes)
        return false;
    // A pipe or a file that grew: never more than one byte past the limit.
    const QByteArray bytes = device.read(limitBytes + 1);
    if (bytes.size() > limitBytes)
        return false;
    *text = decodeText(bytes);
    return true;
}
