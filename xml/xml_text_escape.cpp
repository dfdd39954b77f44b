/*
 * Turns characters that would upset the line-based parser into escapes and back, a doubled
 * ampersand standing for a single one. Reading back is one pass from left to right, so what one
 * escape yields is never taken for the start of another.
 */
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

// Knows only the three escapes of escapeText; an ampersand that starts none of them is kept, so "a
// & b" comes back unchanged.
QString unescapeText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const QStringView v(text);
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] != u'&') {
            out += v[i];
        } else if (v.mid(i, 2) == QLatin1String("&&")) {
            // Both ampersands are used up here, so "&&lt;" gives "&lt;" and not "&<".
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

QString escapeAttributeText(const QString& text)
{
    // This comes first because the escapes added below hold ampersands, which escapeText would
    // double.
    QString out = escapeText(text);
    out.replace(u'"', QLatin1String("&quot;"));
    out.replace(u'\r', QLatin1String("&#13;"));
    out.replace(u'\n', QLatin1String("&#10;"));
    return out;
}

// Quotes stay as they are. A raw "\n" would come back from the parser as "\r\n".
QString escapeElementText(const QString& text)
{
    QString out = escapeText(text);
    out.replace(u'\r', QLatin1String("&#13;"));
    out.replace(u'\n', QLatin1String("&#10;"));
    return out;
}

QString unescapeAttributeText(QStringView text)
{
    static const struct
    {
        QLatin1String entity;
        QChar c;
    } entities[] = { { QLatin1String("&&"), u'&' }, { QLatin1String("&gt;"), u'>' }, { QLatin1String("&lt;"), u'<' },
        { QLatin1String("&quot;"), u'"' }, { QLatin1String("&#13;"), u'\r' }, { QLatin1String("&#10;"), u'\n' } };
    // The text between escapes is copied a run at a time: a full show reads
    // thousands of escaped descriptions.
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    // In "a&lt;b" the ampersand is at 1: "a" is copied, "<" added, and both positions move to 5,
    // leaving "b" for the tail.
    for (qsizetype i = text.indexOf(u'&'); i >= 0; i = text.indexOf(u'&', i)) {
        out += text.sliced(copied, i - copied);
        const QStringView rest = text.sliced(i);
        qsizetype used = 1;
        QChar c = u'&';
        for (const auto& e : entities)
            if (rest.startsWith(e.entity)) {
                c = e.c;
                used = e.entity.size();
                break;
            }
        out += c;
        i += used;
        copied = i;
    }
    out += text.sliced(copied);
    return out;
}
