#include "xml/xml_text_escape.h"

QString escapeText(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        if (c == u'&')
            out += QLatin1String("&&");
        else if (c == u'<')
            out += QLatin1String("&lt;");
        else if (c == u'>')
            out += QLatin1String("&gt;");
        else
            out += c;
    }
    return out;
}

QString unescapeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const QStringView v(text);
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] != u'&') {
            out += v[i];
        } else if (v.mid(i, 2) == QLatin1String("&&")) {
            out += u'&';
            i += 1;
        } else if (v.mid(i, 4) == QLatin1String("&gt;")) {
            out += u'>';
            i += 3;
        } else if (v.mid(i, 4) == QLatin1String("&lt;")) {
            out += u'<';
            i += 3;
        } else {
            out += u'&';
        }
    }
    return out;
}
