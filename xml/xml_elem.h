#pragma once
// A leaf element of the XML-like document: a name, attributes and a text
// value, no children. The level only sets the indentation when written.
// Owned by its node; GUI thread only.

#include "xml/xml_attr_list.h"

class xml_elem
{
public:
    xml_elem(const QString& name, const QString& value, int level);
    // A plain copy keeps the source's level.
    xml_elem(const xml_elem& other);
    // A copy at `level`; a negative level keeps the source's. Attributes are
    // re-added one by one, so a repeated name keeps its first place and its
    // last value.
    xml_elem(const xml_elem& other, int level);
    xml_elem& operator=(const xml_elem& other);

    QString* attribute(const QString& name) { return attributes.attribute(name); }
    const QString* attribute(const QString& name) const { return attributes.attribute(name); }
    xml_attr* setAttribute(const QString& name, const QString& value) { return attributes.setAttribute(name, value); }
    void removeAttribute(const QString& name) { attributes.removeAttribute(name); }
    void clearAttributes() { attributes.clear(); }

    // False for an empty or "@error" name or an "@error" attribute.
    bool isValid() const;

    QString name;
    QString value;
    xml_attr_list attributes;
    int level = 0;
};
