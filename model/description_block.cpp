#include "description_block.h"

#include "model/config_text_sections.h"
#include "xml/xml_text_escape.h"

#include <iterator>

namespace {

constexpr QStringView openLine = u"<descriptions>";
constexpr QStringView closeLine = u"</descriptions>";

// `line` is "<name>" (or "</name>" with `closing`).
bool isTag(QStringView line, const char* name, bool closing)
{
    const qsizetype at = closing ? 2 : 1;
    const QLatin1StringView n(name);
    return line.size() == at + n.size() + 1 && line.startsWith(closing ? u"</" : u"<") && line.endsWith(u'>')
        && line.sliced(at, n.size()) == n;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// `line` as the writer writes an item, `<tag nr="n">value</tag>` or
// `<tag nr="n" mode="word">value</tag>`, with a number as the reader takes
// a plain one (no leading zero, at most nine digits) and a value of its own.
// The value comes unescaped, as the document's reader gives it.
bool readItem(QStringView line, int& n, QStringView& mode, QString& value)
{
    qsizetype i = 1;
    while (i < line.size() && line[i].isLetter() && line[i].unicode() < 128)
        ++i;
    if (line.isEmpty() || line[0] != u'<' || i == 1)
        return false;
    const QStringView tag = line.sliced(1, i - 1);
    QStringView rest = line.sliced(i);
    constexpr QStringView number = u" nr=\"";
    if (!rest.startsWith(number))
        return false;
    rest = rest.sliced(number.size());
    qsizetype digits = 0;
    n = 0;
    // At most nine digits: the number fits an int.
    for (; digits < rest.size() && digits < 10 && isDigit(rest[digits]); ++digits)
        n = n * 10 + (rest[digits].unicode() - u'0');
    if (digits == 0 || digits > 9 || rest[0] == u'0' || digits >= rest.size() || rest[digits] != u'"')
        return false;
    rest = rest.sliced(digits + 1);
    mode = QStringView();
    constexpr QStringView modeAttr = u" mode=\"";
    if (rest.startsWith(modeAttr)) {
        rest = rest.sliced(modeAttr.size());
        qsizetype w = 0;
        while (w < rest.size() && rest[w] >= u'a' && rest[w] <= u'z')
            ++w;
        if (w == 0 || w >= rest.size() || rest[w] != u'"')
            return false;
        mode = rest.first(w);
        rest = rest.sliced(w + 1);
    }
    if (!rest.startsWith(u'>'))
        return false;
    rest = rest.sliced(1);
    const qsizetype lt = rest.indexOf(u'<');
    if (lt <= 0)
        return false;
    const QStringView close = rest.sliced(lt);
    if (close.size() != tag.size() + 3 || !close.startsWith(u"</") || !close.endsWith(u'>')
        || close.sliced(2, tag.size()) != tag)
        return false;
    const QStringView v = rest.first(lt);
    value = v.contains(u'&') ? unescapeAttributeText(v) : v.toString();
    return true;
}

// An item line of the block and the sub-section it stands in: one of the
// description sections, or one of the event sub-sections.
struct item_line
{
    qsizetype at, size;
    int section; // index into descriptionSections, or -1
    int kind; // index into eventSections, or -1
};

// Reads the item lines into `items`; false, with no items, at the first
// line that is not an item as the writer writes it.
bool readItems(QStringView text, const std::vector<item_line>& lines, std::vector<described_item>& items)
{
    items.reserve(lines.size());
    QString value;
    QStringView mode;
    int n = 0;
    for (const item_line& l : lines) {
        if (!readItem(text.sliced(l.at, l.size), n, mode, value)) {
            items.clear();
            return false;
        }
        if (l.section >= 0) {
            const cfgtext::DescriptionSection& s = cfgtext::descriptionSections[l.section];
            if (n <= s.count && !value.isEmpty())
                items.push_back({ l.section, n - 1, std::move(value) });
            continue;
        }
        // Without a mode word an item of pairs or triples sets nothing, nor
        // does a word the sub-section does not have.
        const cfgtext::EventSection& s = cfgtext::eventSections[l.kind];
        const int m = s.perItem > 1 ? (mode.isEmpty() ? -1 : cfgtext::modeValue(mode)) : 0;
        if (n <= s.count && m >= 0 && m < s.perItem && !value.isEmpty())
            items.push_back({ -1, s.firstEvent + (n - 1) * s.perItem + m, std::move(value) });
    }
    return true;
}

} // namespace

description_block locateDescriptionBlock(QStringView text)
{
    description_block b;
    const qsizetype at = text.indexOf(u"\n<descriptions>\n");
    const qsizetype closeAt = at < 0 ? -1 : text.indexOf(u"\n</descriptions>\n", at + 1) + 1;
    if (closeAt > 0) {
        b.from = at + 1;
        b.to = closeAt + closeLine.size();
    }
    return b;
}

bool readDescriptionBlock(QStringView text, description_block& block)
{
    block.items.clear();
    if (block.from < 0)
        return false;
    const qsizetype from = block.from;
    const qsizetype closeAt = block.to - closeLine.size();
    // The sub-sections' tags first, each item line noted with the
    // sub-section it stands in; then the items, which cost most of the
    // time.
    std::vector<item_line> lines;
    lines.reserve(size_t((closeAt - from) / 32));
    int section = -1; // a description section open, by index
    int kind = -1; // an event sub-section open, by index
    bool inEvents = false;
    for (qsizetype p = from + openLine.size() + 1; p < closeAt;) {
        const qsizetype nl = text.indexOf(u'\n', p);
        const QStringView line = text.sliced(p, nl - p);
        const qsizetype lineAt = p;
        p = nl + 1;
        if (section >= 0) {
            if (isTag(line, cfgtext::descriptionSections[section].name, true))
                section = -1;
            else
                lines.push_back({ lineAt, line.size(), section, -1 });
        } else if (kind >= 0) {
            if (isTag(line, cfgtext::eventSections[kind].name, true))
                kind = -1;
            else
                lines.push_back({ lineAt, line.size(), -1, kind });
        } else if (inEvents) {
            if (line == u"</events>") {
                inEvents = false;
                continue;
            }
            for (int k = 0; kind < 0 && k < int(std::size(cfgtext::eventSections)); ++k)
                if (isTag(line, cfgtext::eventSections[k].name, false))
                    kind = k;
            if (kind < 0)
                return false;
        } else if (line == u"<events>") {
            inEvents = true;
        } else {
            for (int k = 0; section < 0 && k < int(std::size(cfgtext::descriptionSections)); ++k)
                if (isTag(line, cfgtext::descriptionSections[k].name, false))
                    section = k;
            if (section < 0)
                return false;
        }
    }
    if (section >= 0 || kind >= 0 || inEvents)
        return false;

    return readItems(text, lines, block.items);
}
