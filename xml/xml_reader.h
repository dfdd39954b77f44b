#pragma once
// Reading a whole document the way every reader of a text file does: a new
// root "@root" of level -1, parse steps until none reads anything. A closing
// tag at the top level ends the reading; what follows it is not read.

#include "xml/xml_doc.h"
#include "xml/xml_line_buffer.h"
#include "xml/xml_parser.h"

#include <memory>

class QTextStream;

// `buffer` may already hold a first line the caller read itself. With
// `xml_checks::whole`, text left where the reading ended (after a closing tag
// at the top level) puts an "@error" leaf "text after the end" into the root.
std::unique_ptr<xml_doc> readXmlDocument(QTextStream& stream, xml_line_buffer buffer = xml_line_buffer(),
    xml_recovery recovery = xml_recovery::none, xml_checks checks = xml_checks::lenient);
