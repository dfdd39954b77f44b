/*
 * Streams a node tree as indented tagged text, depth first: writeNode puts out the opening tag,
 * comment, elements, child nodes by calling itself, then the closing tag. Indentation comes from
 * the level stored in each node and element, so levels must be set beforehand. Attribute and
 * element values are escaped on the way out.
 */
#include "xml/xml_writer.h"

#include "xml/xml_markers.h"
#include "xml/xml_node.h"
#include "xml/xml_text_escape.h"

#include <QTextStream>

namespace {

void indent(QTextStream& s, int level)
{
    // Blanks go out in slices of up to 64: level 70 gives 64, then 6; zero or less gives none.
    static const QString blanks(64, u' ');
    for (int n = level; n > 0; n -= 64)
        s << QStringView(blanks).first(qMin(n, 64));
}

void writeAttributes(QTextStream& s, const xml_attr_list& list)
{
    for (const auto& a : list) {
        s << u' ';
        writeAttribute(s, *a);
    }
}

} // namespace

QTextStream& writeAttribute(QTextStream& s, const xml_attr& attr)
{
    // A named attribute with an empty value is still written, as name="".
    if (attr.name.isEmpty() && attr.value.isEmpty())
        return s;
    // Typed text (labels, names, paths) may hold anything: escaped, it can
    // neither end the value nor the tag early.
    s << attr.name.trimmed() << "=\"" << escapeAttributeText(attr.value) << u'"';
    return s;
}

QTextStream& writeElement(QTextStream& s, const xml_elem& elem)
{
    const QString name = elem.name.trimmed();
    indent(s, elem.level);
    s << u'<' << name;
    writeAttributes(s, elem.attributes);
    if (elem.value.isEmpty())
        s << "/>";
    else
        s << u'>' << escapeElementText(elem.value) << "</" << name << u'>';
    s << u'\n';
    return s;
}

QTextStream& writeNode(QTextStream& s, const xml_node& node)
{
    const bool isRoot = node.name == xmlmark::root;
    // Attributes do not count: a node holding only those closes itself with "/>", and an empty
    // root writes nothing.
    const bool empty = node.comment.isEmpty() && node.elements.empty() && node.children.empty();
    const QString name = node.name.trimmed();
    if (!isRoot) {
        indent(s, node.level);
        s << u'<' << name;
        writeAttributes(s, node.attributes);
        s << (empty ? "/>\n" : ">\n");
    }
    if (empty)
        return s;
    if (!node.comment.isEmpty()) {
        indent(s, node.level);
        s << " <!-- " << node.comment << " -->\n";
    }
    for (const auto& e : node.elements)
        writeElement(s, *e);
    for (const auto& c : node.children)
        writeNode(s, *c);
    if (!isRoot) {
        indent(s, node.level);
        s << "</" << name << ">\n";
    }
    return s;
}
