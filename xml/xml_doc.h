#pragma once
// The root of a document that was read, and the reader's working record for
// the element it is reading: a node with the text collected for it and a
// flag saying whether it held elements. GUI thread only.

#include "xml/xml_node.h"

class xml_doc : public xml_node
{
public:
    explicit xml_doc(int level = 0);
    xml_doc(const xml_doc& other) = default;
    xml_doc& operator=(const xml_doc& other) = default;

    QString text;
    bool hasChildren = false;
};
