#pragma once
// The writer of the XML-like document: one opening tag per line, indented by
// level; leaves on one line; values written as they are (descriptions are
// escaped by their owners first). A node named "@root" writes only its
// comment and content. GUI thread only.

class QTextStream;
class xml_attr;
class xml_elem;
class xml_node;

QTextStream& writeAttribute(QTextStream& stream, const xml_attr& attr);
QTextStream& writeElement(QTextStream& stream, const xml_elem& elem);
QTextStream& writeNode(QTextStream& stream, const xml_node& node);
