#include "xml/xml_parser.h"

#include "xml/xml_doc.h"
#include "xml/xml_markers.h"
#include "xml/xml_text_escape.h"

#include <QHashFunctions>
#include <QTextStream>
#include <algorithm>

namespace {

QStringView leftOf(QStringView v, qsizetype n) { return v.first(qBound<qsizetype>(0, n, v.size())); }

QStringView from(QStringView v, qsizetype n) { return v.sliced(qBound<qsizetype>(0, n, v.size())); }

// Tag and attribute names repeat all through a document; handing out one
// shared copy of each saves an allocation per element. Per thread, so any
// thread may read documents.
QString internName(QStringView v)
{
    thread_local QString cache[512];
    QString& slot = cache[qHash(v) & 511];
    if (slot != v)
        slot = v.toString();
    return slot;
}

// Values are written escaped; older files hold them raw, which reads the
// same unless it happens to hold one of the escapes.
QString unescaped(QStringView v) { return v.contains(u'&') ? unescapeAttributeText(v) : v.toString(); }

// Where the rest of a tag's line is a value holding a raw "<" (as files
// written before values were escaped hold: "a<b", "Spot <left>", "<front>
// wash"): the position of the element's own closing tag ending the line,
// or -1. Only when that tag is the line's one closing tag, and a value that
// begins with "<" has text after its first tag, so that elements written on
// one line ("<a><b/></a>", "<a><b>1</b></a>") still read as elements.
qsizetype rawValueEnd(QStringView rest, QStringView name)
{
    const QStringView line = rest.trimmed();
    const qsizetype close = rest.indexOf(u"</");
    if (close < 0 || !line.endsWith(u'>') || rest.indexOf(u"</", close + 2) >= 0)
        return -1;
    const QStringView tag = rest.sliced(close + 2).trimmed();
    if (tag.size() != name.size() + 1 || !tag.startsWith(name))
        return -1;
    const QStringView value = rest.first(close);
    if (value.trimmed().startsWith(u'<')) {
        const qsizetype gt = value.indexOf(u'>');
        if (gt < 0 || value.sliced(gt + 1).trimmed().isEmpty() || value.sliced(gt + 1).contains(u'<'))
            return -1;
    }
    return close;
}

bool appendAttributes(QStringView text, xml_attr_list& list)
{
    bool wellFormed = true;
    QStringView rest = text.trimmed();
    while (!rest.isEmpty()) {
        const qsizetype eq = rest.indexOf(u'=');
        const QStringView name = eq < 0 ? rest : rest.first(eq);
        const qsizetype q1 = rest.indexOf(u'"');
        const qsizetype q2 = q1 < 0 ? -1 : rest.indexOf(u'"', q1 + 1);
        const QStringView value = q2 < 0 ? QStringView() : rest.sliced(q1 + 1, q2 - q1 - 1);
        // name="value": a name, the equals sign, then at once the quoted value.
        wellFormed = wellFormed && eq > 0 && q1 > eq && q2 > q1 && rest.sliced(eq + 1, q1 - eq - 1).trimmed().isEmpty();
        list.append(internName(name), unescaped(value));
        rest = q2 < 0 ? QStringView() : rest.sliced(q2 + 1).trimmed();
    }
    return wellFormed;
}

// The name a closing tag at the start of `v` (after any blanks) names: up
// to its ">", or to the end of the text without one; `length` covers the
// tag with its ">".
QStringView closingName(QStringView v, qsizetype at, qsizetype* length)
{
    const qsizetype nameAt = at + 2;
    const qsizetype gt = v.indexOf(u'>', nameAt);
    *length = gt < 0 ? v.size() : gt + 1;
    return gt < 0 ? from(v, nameAt) : v.sliced(nameAt, gt - nameAt);
}

// One document read: the stream, the shared line buffer, how deep the
// recursion has gone and, when recovering, the names of the open elements.
class ElementReader
{
public:
    ElementReader(QTextStream& s, xml_line_buffer& b, xml_recovery r, xml_checks c)
        : stream(s)
        , buffer(b)
        , recovery(r)
        , whole(c == xml_checks::whole)
    {
    }

    bool parse(xml_node* parent);

private:
    bool moreLines() const { return !stream.atEnd(); }
    // The next line as read, or empty when there is none.
    void readLineInto()
    {
        if (moreLines())
            stream.readLineInto(&buffer.lineRef());
        else
            buffer.lineRef().clear();
        buffer.resetPosition();
    }
    void skipRestOfText();
    bool isOpen(QStringView name) const
    {
        return std::any_of(open.begin(), open.end(), [name](const QString& n) { return n == name; });
    }
    bool dropStrayClosingTag(xml_node* parent);
    bool tagSearch(xml_node* parent, xml_doc& rec);
    void openingTag(xml_doc& rec, bool& selfClosing);
    void finish(xml_node* parent, xml_doc& rec);

    QTextStream& stream;
    xml_line_buffer& buffer;
    xml_recovery recovery;
    const bool whole;
    std::vector<QString> open;
    int depth = 0;
};

// Where an element is expected and a closing tag stands: when recovering
// and it names no open element, it is dropped with a marker in the parent.
bool ElementReader::dropStrayClosingTag(xml_node* parent)
{
    // At the top level the reading ends there, as without recovery.
    if (recovery != xml_recovery::strayClosingTags || open.empty())
        return false;
    const QStringView v = buffer.view();
    qsizetype length = 0;
    if (isOpen(closingName(v, v.indexOf(u"</"), &length)))
        return false;
    parent->appendElement(std::make_unique<xml_elem>(xmlmark::error, xmlmark::strayClosingTag, parent->level + 1));
    buffer.consume(length);
    return true;
}

void ElementReader::skipRestOfText()
{
    buffer.clear();
    while (moreLines())
        stream.read(1 << 16);
}

// Looks for the element's opening tag. Returns true when the buffer now
// starts at a tag line; false when the element ends here (end of text, or a
// closing tag left in the buffer).
bool ElementReader::tagSearch(xml_node* parent, xml_doc& rec)
{
    for (;;) {
        if (buffer.isEmpty() && !moreLines())
            return false;
        const QStringView t = buffer.view().trimmed();
        if (t.isEmpty() || t.startsWith(u"<?") || t.startsWith(u"<!")) {
            if (t.startsWith(u"<!--")) {
                const qsizetype end = t.indexOf(u"-->");
                // The character before "-->" (the writer's blank) goes too.
                parent->comment = end >= 0 ? from(leftOf(t, end - 1), 4).trimmed().toString() : QString();
            }
        } else if (t.startsWith(u"</")) {
            if (!dropStrayClosingTag(parent))
                return false;
            continue; // the rest of the line, or the next one
        } else {
            const QStringView v = buffer.view();
            const qsizetype lt = v.indexOf(u'<');
            const qsizetype gt = lt < 0 ? -1 : v.indexOf(u'>');
            if (lt >= 0 && gt > lt)
                return true;
            rec.appendElement(std::make_unique<xml_elem>(xmlmark::error, xmlmark::invalidLine, parent->level + 2));
        }
        if (!moreLines()) {
            buffer.clear();
            return false;
        }
        QString line;
        stream.readLineInto(&line);
        buffer.set(line.trimmed());
    }
}

void ElementReader::openingTag(xml_doc& rec, bool& selfClosing)
{
    buffer.consume(buffer.view().indexOf(u'<') + 1);
    const QStringView v = buffer.view();
    const qsizetype gt = v.indexOf(u'>');
    QStringView tag = leftOf(v, gt);
    if (tag.endsWith(u'/')) {
        tag.chop(1);
        selfClosing = true;
    }
    qsizetype ws = -1;
    for (qsizetype i = 0; i < tag.size(); ++i)
        if (tag.at(i).isSpace()) {
            ws = i;
            break;
        }
    // A name that begins with white space keeps it and takes no attributes.
    if (ws > 0) {
        if (!appendAttributes(tag.sliced(ws + 1), rec.attributes) && whole)
            rec.attributes.append(xmlmark::error, xmlmark::badAttribute);
        tag.truncate(ws);
    }
    rec.name = internName(tag);
    buffer.consume(gt + 1);
}

void ElementReader::finish(xml_node* parent, xml_doc& rec)
{
    rec.hasChildren = !rec.children.empty() || !rec.elements.empty();
    if (rec.hasChildren) {
        if (!QStringView(rec.text).trimmed().isEmpty()) {
            rec.appendElement(std::make_unique<xml_elem>(xmlmark::value, unescaped(rec.text), parent->level + 2));
            rec.text.clear();
        }
        // Move the record into the parent instead of copying it; the result
        // is what the copy at the parent's level + 1 gives, repeated
        // attribute names folded as a copy folds them.
        auto node = std::make_unique<xml_node>(parent->level + 1);
        node->name = std::move(rec.name);
        node->comment = std::move(rec.comment);
        node->attributes = std::move(rec.attributes);
        node->attributes.deduplicate();
        node->elements = std::move(rec.elements);
        for (const auto& e : node->elements)
            e->level = parent->level + 2;
        node->children = std::move(rec.children);
        parent->appendChild(std::move(node));
    } else {
        auto leaf = std::make_unique<xml_elem>(rec.name, unescaped(rec.text), parent->level + 1);
        leaf->attributes = std::move(rec.attributes);
        leaf->attributes.deduplicate();
        parent->appendElement(std::move(leaf));
    }
}

bool ElementReader::parse(xml_node* parent)
{
    if (stream.status() != QTextStream::Ok)
        return false;
    for (;;) {
        while (buffer.isEmpty() && moreLines())
            readLineInto();
        if (!buffer.view().trimmed().startsWith(u"</"))
            break;
        if (!dropStrayClosingTag(parent))
            return false;
    }

    xml_doc rec(parent->level + 1);
    bool selfClosing = false;
    while (tagSearch(parent, rec)) {
        openingTag(rec, selfClosing);
        if (selfClosing)
            break;
        const bool tagLine = !buffer.isEmpty();
        if (!tagLine)
            readLineInto();

        const QStringView t = buffer.view().trimmed();
        // Only a "<" that opens no closing tag can be raw text of the value.
        const qsizetype firstLt = tagLine ? buffer.view().indexOf(u'<') : -1;
        const qsizetype rawEnd = firstLt >= 0 && !buffer.view().sliced(firstLt).startsWith(u"</")
            ? rawValueEnd(buffer.view(), rec.name)
            : -1;
        if (rawEnd >= 0) {
            rec.text += leftOf(buffer.view(), rawEnd);
            buffer.consume(rawEnd);
        } else if (t.startsWith(u'<') && !t.startsWith(u"</")) {
            if (depth + 1 >= xmlMaxDepth) {
                rec.appendElement(std::make_unique<xml_elem>(xmlmark::error, xmlmark::tooDeep, parent->level + 2));
                skipRestOfText();
            } else {
                ++depth;
                if (recovery != xml_recovery::none)
                    open.push_back(rec.name);
                while (parse(&rec)) { }
                if (recovery != xml_recovery::none)
                    open.pop_back();
                --depth;
                // No closing tag came: the text ended inside this node.
                if (whole && buffer.isEmpty() && !moreLines())
                    rec.appendElement(
                        std::make_unique<xml_elem>(xmlmark::error, xmlmark::unexpectedEof, parent->level + 2));
            }
        } else if (!buffer.view().contains(u'<')) {
            bool eof = false;
            do {
                rec.text += buffer.view();
                rec.text += QLatin1String("\r\n");
                if (!moreLines()) {
                    rec.appendElement(
                        std::make_unique<xml_elem>(xmlmark::error, xmlmark::unexpectedEof, parent->level + 2));
                    buffer.clear();
                    eof = true;
                    break;
                }
                readLineInto();
            } while (!buffer.view().contains(u'<'));
            if (eof)
                break;
            // A new element where the value's closing tag belongs: the value
            // was never closed, and the element is read in its own right
            // instead of being swallowed up to the next closing tag.
            const QStringView next = buffer.view().trimmed();
            if (whole && next.startsWith(u'<') && !next.startsWith(u"</")) {
                rec.attributes.append(xmlmark::error, xmlmark::unclosed);
                break;
            }
        } else {
            const qsizetype lt = buffer.view().indexOf(u'<');
            rec.text += leftOf(buffer.view(), lt);
            buffer.consume(lt);
        }

        // Closing tag; without one the same record goes back to the tag
        // search.
        const QStringView v = buffer.view();
        const qsizetype close = v.indexOf(u"</");
        if (close < 0)
            continue;
        const qsizetype lt = v.indexOf(u'<');
        rec.text += leftOf(v, lt);
        buffer.consume(lt);
        qsizetype length = 0;
        const QStringView name = closingName(buffer.view(), close - lt, &length);
        // A closing tag cut short at the end of the text closes nothing.
        const bool cutShort = whole && buffer.view().indexOf(u'>', close - lt) < 0;
        if (name == rec.name && !cutShort) {
            buffer.consume(length);
        } else {
            rec.attributes.append(xmlmark::error, xmlmark::unclosed);
            // The closing tag stays for the enclosing elements, unless a
            // recovering read finds none of them named by it.
            if (recovery == xml_recovery::strayClosingTags && !isOpen(name))
                buffer.consume(length);
        }
        break;
    }

    if (rec.children.empty() && rec.elements.empty() && rec.attributes.isEmpty() && rec.name.isEmpty()
        && rec.text.isEmpty() && rec.comment.isEmpty())
        return false;
    finish(parent, rec);
    return true;
}

} // namespace

bool parseElement(
    xml_node* parent, QTextStream& stream, xml_line_buffer& lineBuffer, xml_recovery recovery, xml_checks checks)
{
    if (!parent)
        return false;
    ElementReader reader(stream, lineBuffer, recovery, checks);
    return reader.parse(parent);
}

bool parseAttributes(QStringView text, xml_attr_list& list) { return appendAttributes(text, list); }
