#pragma once
// The line-oriented reader of the XML-like document. It tells tags, text
// and closing tags apart by the positions of "<", ">" and "</" in the
// current line; syntax faults never stop it but leave "@error" markers in
// the tree, which isValid() then finds. Any thread, one document per thread
// at a time.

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

// How much damage a read marks beyond the syntax faults it always marks.
// Readers of files that must arrive whole (a settings file, a library, a
// configuration's text part) ask for `whole`, so that a file cut short or
// spoilt by another writer is told apart from a sound one.
enum class xml_checks {
    // As the format has always been read: a node still open at the end of
    // the text is closed quietly, attribute text is taken as it stands.
    lenient,
    // Also marked: a node still open at the end of the text (an "@error"
    // leaf "unexpected EOF !" in each), a closing tag cut short there
    // (its element marked "unclosed"), an attribute not written as
    // name="value" (the "@error" attribute "bad attribute"), a text value
    // followed by a new element instead of its closing tag (the value's
    // element marked "unclosed", the element after it read in its place),
    // and, by readXmlDocument, text left after the reading ended.
    whole,
};

// Reads the next element of the parent's content, with its whole subtree,
// into `parent`: as a leaf element, or as a child node when it holds
// elements. Comment lines met on the way set the parent's comment. Returns
// false when nothing was read: the end of the text, a stream error, or a
// closing tag, which stays in the buffer for the enclosing element.
bool parseElement(xml_node* parent, QTextStream& stream, xml_line_buffer& lineBuffer,
    xml_recovery recovery = xml_recovery::none, xml_checks checks = xml_checks::lenient);

// Appends the attributes of a tag's attribute text (name="value" ...) to
// the list as they stand, repeated names included. Returns false when some
// attribute is not written as name="value" (it is appended all the same).
bool parseAttributes(QStringView text, xml_attr_list& list);
