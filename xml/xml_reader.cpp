#include "xml/xml_reader.h"

#include "xml/xml_markers.h"
#include "xml/xml_parser.h"

std::unique_ptr<xml_doc> readXmlDocument(QTextStream& stream, xml_line_buffer buffer, xml_recovery recovery)
{
    auto root = std::make_unique<xml_doc>(-1);
    root->name = xmlmark::root;
    while (parseElement(root.get(), stream, buffer, recovery)) { }
    return root;
}
