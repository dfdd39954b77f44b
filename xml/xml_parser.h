#pragma once
// The line-oriented reader of the XML-like document. It tells tags, text
// and closing tags apart by the positions of "<", ">" and "</" in the
// current line; syntax faults never stop it but leave "@error" markers in
// the tree, which isValid() then finds. GUI thread only.

#include "xml/xml_attr_list.h"
#include "xml/xml_line_buffer.h"

#include <QStringView>

class QTextStream;
class xml_node;

// Elements nested deeper than this are not followed: the element at the
// limit gets an "@error" leaf "nesting too deep" and the rest of the text is
// not read, so a hostile file cannot exhaust the stack.
constexpr int xmlMaxDepth = 256;

// What the reader does with a closing tag that names no element open at
// that point (a misspelt or stray one).
enum class xml_recovery {
    // The tag stays for the enclosing elements: each is marked "unclosed"
    // and, at the top level, the reading ends there.
    none,
    // The tag is dropped where it stands: the element it should close is
    // marked "unclosed" and closed by it, or, where an element was expected,
    // an "@error" leaf "unexpected closing tag" is left in the parent. The
    // rest of the text is read in place, so a fault stays in the element
    // that holds it. At the top level the reading ends as with `none`, so a
    // document that `none` reads without a marker reads the same.
    strayClosingTags,
};

// Reads the next element of the parent's content, with its whole subtree,
// into `parent`: as a leaf element, or as a child node when it holds
// elements. Comment lines met on the way set the parent's comment. Returns
// false when nothing was read: the end of the text, a stream error, or a
// closing tag, which stays in the buffer for the enclosing element.
bool parseElement(
    xml_node* parent, QTextStream& stream, xml_line_buffer& lineBuffer, xml_recovery recovery = xml_recovery::none);

// Appends the attributes of a tag's attribute text (name="value" ...) to
// the list as they stand, repeated names included.
void parseAttributes(QStringView text, xml_attr_list& list);
