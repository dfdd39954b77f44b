/*
 * Builds a document by calling parseElement on one root until nothing more is read, noting what
 * stood last and, in a whole read, marking leftover text.
 */
#include "xml/xml_reader.h"

#include "xml/xml_markers.h"
#include "xml/xml_parser.h"

#include <QTextStream>

namespace {
// Whether anything but white space (or the zero bytes some writers pad
// with) is left.
bool onlyBlanks(QStringView text)
{
    for (QChar c : text)
        if (!c.isSpace() && !c.isNull())
            return false;
    return true;
}
} // namespace

std::unique_ptr<xml_doc> readXmlDocument(
    QTextStream& stream, xml_line_buffer buffer, xml_recovery recovery, xml_checks checks, xml_ending* ending)
{
    auto root = std::make_unique<xml_doc>(-1);
    root->name = xmlmark::root;
    xml_ending last = xml_ending::nothing;
    for (;;) {
        const size_t nodes = root->children.size();
        if (!parseElement(root.get(), stream, buffer, recovery, checks))
            break;
        // A step that adds no child node has added a leaf.
        last = root->children.size() > nodes ? xml_ending::node : xml_ending::leaf;
    }
    if (ending)
        *ending = last;
    // Only a whole read drains the stream; `ending` is already set, so this marker never counts as
    // the last leaf.
    if (checks == xml_checks::whole && !(onlyBlanks(buffer.view()) && onlyBlanks(stream.readAll())))
        root->appendElement(std::make_unique<xml_elem>(xmlmark::error, xmlmark::textAfterEnd, root->level + 1));
    return root;
}
