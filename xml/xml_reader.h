#pragma once
// Reading a whole document the way every reader of a text file does: a new
// root "@root" of level -1, parse steps until none reads anything. A closing
// tag at the top level ends the reading; what follows it is not read.

#include "xml/xml_doc.h"
#include "xml/xml_line_buffer.h"
#include "xml/xml_parser.h"

#include <memory>

class QTextStream;

// What the text of a document ends with. In a file with a root element a
// cut leaves the root open, which a whole-document read marks; in a file
// whose elements stand side by side at the top level, a text cut between
// two of them reads without a fault, and only what stands last can tell a
// cut file from a whole one.
enum class xml_ending {
    nothing, // no element was read
    leaf, // a leaf element at the top level
    node, // a node at the top level, ended by its closing tag or by the text
};

// `buffer` may already hold a first line the caller read itself. With
// `xml_checks::whole`, text left where the reading ended (after a closing tag
// at the top level) puts an "@error" leaf "text after the end" into the root.
// `ending`, when given, receives what the text ends with.
std::unique_ptr<xml_doc> readXmlDocument(QTextStream& stream, xml_line_buffer buffer = xml_line_buffer(),
    xml_recovery recovery = xml_recovery::none, xml_checks checks = xml_checks::lenient, xml_ending* ending = nullptr);
