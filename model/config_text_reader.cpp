#include "config_text_reader.h"

#include "model/config_text_sections.h"
#include "xml/xml_doc.h"
#include "xml/xml_markers.h"
#include "xml/xml_reader.h"
#include "xml/xml_text_escape.h"

#include <QIODevice>
#include <QTextStream>

namespace {

const QString groupOpening = QStringLiteral("<group name=\"");
const QString groupClosing = QStringLiteral("\">");

// Blank, or zero bytes some writers pad with.
bool isBlank(QStringView line)
{
    for (QChar c : line)
        if (!c.isSpace() && !c.isNull())
            return false;
    return true;
}

// A node holding only the entries of `node` that read cleanly.
std::unique_ptr<xml_node> cleanEntries(const xml_node& node)
{
    auto copy = std::make_unique<xml_node>(node.level);
    copy->name = node.name;
    for (const auto& e : node.elements)
        if (e->isValid())
            copy->appendElement(std::make_unique<xml_elem>(*e));
    for (const auto& c : node.children)
        if (c->isValid())
            copy->addChildCopy(*c);
    return copy;
}

// Calls `use` for the items of a description section: its own leaf
// elements; in a faulty text part every leaf without a fault anywhere
// below it, since a fault may have nested the items after it.
template <typename Use> void forEachItem(const xml_node& section, bool faulty, const Use& use)
{
    for (const auto& item : section.elements)
        if (!faulty || item->isValid())
            use(*item);
    if (faulty)
        for (const auto& child : section.children)
            forEachItem(*child, faulty, use);
}

// Group lines as the visual project's first writer made them, with the
// name unescaped (`<group name="a<b>c">`), would break the syntax: within
// the groups section, such a line that is nothing but that one tag gets the
// name escaped as the reader of groups expects it.
void rescueGroupNames(QString& text)
{
    int rescued = 0;
    bool inGroups = false;
    QString out;
    qsizetype copied = 0; // text before this position is in `out` already
    qsizetype start = 0;
    while (start < text.size()) {
        if (!inGroups) {
            // Outside the groups only a line ending in "<groups>" matters:
            // the search goes straight to the lines that hold it.
            const qsizetype tag = text.indexOf(u"<groups>", start);
            if (tag < 0)
                break;
            const qsizetype lineAt = text.lastIndexOf(u'\n', tag) + 1;
            qsizetype end = text.indexOf(u'\n', tag);
            if (end < 0)
                end = text.size();
            inGroups = QStringView(text).sliced(lineAt, end - lineAt).trimmed().endsWith(u"<groups>");
            start = end + 1;
            continue;
        }
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        const QStringView line = QStringView(text).sliced(start, end - start);
        const QStringView t = line.trimmed();
        if (t.endsWith(u"<groups>")) {
            inGroups = true;
        } else if (t == u"</groups>") {
            inGroups = false;
        } else if (t.startsWith(groupOpening) && t.endsWith(groupClosing)
            && t.size() >= groupOpening.size() + groupClosing.size()) {
            const QStringView name
                = t.sliced(groupOpening.size(), t.size() - groupOpening.size() - groupClosing.size());
            if (name.contains(u'<') || name.contains(u'>') || name.contains(u'"')) {
                const qsizetype nameAt = (t.data() - text.constData()) + groupOpening.size();
                out += QStringView(text).sliced(copied, nameAt - copied);
                out += escapeAttributeText(name.toString());
                copied = nameAt + name.size();
                ++rescued;
            }
        }
        start = end + 1;
    }
    if (rescued > 0) {
        out += QStringView(text).sliced(copied);
        text = out;
    }
}

} // namespace

int streamInt(const QString& text)
{
    // Plain decimal numbers, as the writer makes them, need no stream.
    bool plain = !text.isEmpty() && text.size() < 10 && text[0] != QLatin1Char('0');
    for (QChar ch : text)
        plain = plain && ch.isDigit() && ch.unicode() < 128;
    if (plain)
        return text.toInt();
    QString copy = text;
    QTextStream in(&copy, QIODevice::ReadOnly);
    int n = 0;
    in >> n;
    return in.status() == QTextStream::Ok ? n : 0;
}

config_text_reader::config_text_reader() = default;
config_text_reader::~config_text_reader() = default;

config_text_reader::Status config_text_reader::read(const QString& source)
{
    quick = false;
    quickItems.clear();
    QString text = source;
    rescueGroupNames(text);

    // The descriptions are most of a full show's text part. Written as the
    // writer writes them, they are read straight from their lines, and the
    // rest of the text as a document with an empty leaf in their place: when
    // that document reads cleanly and the leaf stands right inside the
    // project, the whole text would have read cleanly with the section there
    // and given the same descriptions. Anything else reads the whole text.
    description_block block = locateDescriptionBlock(text);
    if (block.from >= 0) {
        QString rest;
        rest.reserve(text.size() - (block.to - block.from) + 32);
        rest += QStringView(text).first(block.from);
        rest += QLatin1String("<descriptions></descriptions>");
        rest += QStringView(text).sliced(block.to);
        if (readDescriptionBlock(text, block) && readDocument(rest) == Status::Valid && standInAlone()) {
            projectNode->removeElement(QStringLiteral("descriptions"));
            quick = true;
            quickItems = std::move(block.items);
            return Status::Valid;
        }
    }
    return readDocument(text);
}

bool config_text_reader::standInAlone() const
{
    if (!projectNode)
        return false;
    const QString name = QStringLiteral("descriptions");
    for (const auto& c : projectNode->children)
        if (c->name == name)
            return false;
    int found = 0;
    for (const auto& e : projectNode->elements)
        if (e->name == name && (++found > 1 || !e->value.isEmpty() || !e->attributes.isEmpty()))
            return false;
    return found == 1;
}

config_text_reader::Status config_text_reader::readDocument(const QString& source)
{
    root.reset();
    projectNode = nullptr;
    faulty = false;
    cleanSections.clear();
    cleanedCopies.clear();

    QString text = source;
    QTextStream in(&text, QIODevice::ReadOnly);
    QString line;
    do {
        line = in.readLine();
    } while (isBlank(line) && !in.atEnd());
    if (isBlank(line))
        return Status::Empty;
    if (!line.trimmed().startsWith(QLatin1Char('<'))) {
        // Not the text of any writer of this format (random bytes, another
        // kind of file): nothing of it is used, and the report says so.
        root = std::make_unique<xml_doc>(-1);
        root->name = xmlmark::root;
        root->appendElement(std::make_unique<xml_elem>(xmlmark::error, xmlmark::invalidLine, 0));
        faulty = true;
        return Status::Faulty;
    }

    // A misspelt closing tag stays with the element that holds it instead of
    // ending every element around it; a text without one reads as always.
    // Every sign of damage is marked: a text part cut short leaves its open
    // elements marked, a description without its closing tag does not
    // swallow the next one, and a faulty attribute or text after the end
    // is told too.
    root = readXmlDocument(in, xml_line_buffer(line), xml_recovery::strayClosingTags, xml_checks::whole);
    faulty = !root->isValid();
    root->renumberLevels();
    projectNode = root->findChild(QStringLiteral("project"));
    if (faulty)
        keepCleanSections();
    return faulty ? Status::Faulty : Status::Valid;
}

void config_text_reader::keepCleanSections()
{
    if (!projectNode)
        return;
    for (const char* name : { "settings", "field", "library", "devices", "groups" }) {
        const QString n = QLatin1String(name);
        xml_node* s = projectNode->findChild(n);
        if (!s)
            continue;
        if (s->isValid()) {
            cleanSections.emplace_back(n, s);
        } else if (n == QLatin1String("devices") || n == QLatin1String("groups")) {
            cleanedCopies.push_back(cleanEntries(*s));
            cleanSections.emplace_back(n, cleanedCopies.back().get());
        }
    }
}

xml_node* config_text_reader::section(const QString& name) const
{
    if (!projectNode)
        return nullptr;
    if (!faulty || name == QLatin1String("descriptions"))
        return projectNode->findChild(name);
    for (const auto& [n, s] : cleanSections)
        if (n == name)
            return s;
    return nullptr;
}

std::unique_ptr<xml_node> config_text_reader::takeSection(const QString& name)
{
    xml_node* s = section(name);
    if (!s)
        return nullptr;
    if (faulty)
        return std::make_unique<xml_node>(*s);
    return projectNode->takeChild(s);
}

void config_text_reader::applyDescriptions(zr733_controller_class& c) const
{
    if (quick) {
        for (const described_item& d : quickItems) {
            if (d.section >= 0)
                cfgtext::descriptionSections[d.section].array(c)[d.index] = d.text;
            else
                c.eventDesc[size_t(d.index)] = d.text;
        }
        return;
    }
    xml_node* descriptions = section(QStringLiteral("descriptions"));
    if (!descriptions)
        return;
    const QString nr = QStringLiteral("nr");
    const QString mode = QStringLiteral("mode");
    for (const auto& part : descriptions->children) {
        for (const cfgtext::DescriptionSection& s : cfgtext::descriptionSections) {
            if (part->name != QLatin1String(s.name))
                continue;
            QString* texts = s.array(c);
            forEachItem(*part, faulty, [&](const xml_elem& item) {
                const QString* number = item.attribute(nr);
                const int n = number ? streamInt(*number) : 0;
                if (n >= 1 && n <= s.count && !item.value.isEmpty())
                    texts[n - 1] = item.value;
            });
        }
        if (part->name != QLatin1String("events"))
            continue;
        for (const auto& kind : part->children) {
            for (const cfgtext::EventSection& s : cfgtext::eventSections) {
                if (kind->name != QLatin1String(s.name))
                    continue;
                forEachItem(*kind, faulty, [&](const xml_elem& item) {
                    const QString* number = item.attribute(nr);
                    const int n = number ? streamInt(*number) : 0;
                    if (n < 1 || n > s.count || item.value.isEmpty())
                        return;
                    int m = 0;
                    if (s.perItem > 1) {
                        const QString* word = item.attribute(mode);
                        m = word ? cfgtext::modeValue(*word) : -1;
                        // "rlsd" in an On/Off sub-section would reach the
                        // next item's event, or past the last event.
                        if (m < 0 || m >= s.perItem)
                            return;
                    }
                    c.eventDesc[size_t(s.firstEvent + (n - 1) * s.perItem + m)] = item.value;
                });
            }
        }
    }
}
