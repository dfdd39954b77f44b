/*
 * Copies leaf elements and checks them for the reader's error marks. Copy construction goes
 * through the constructor that takes a level, with -1 standing for the source's own.
 */
#include "xml/xml_elem.h"

#include "xml/xml_markers.h"

xml_elem::xml_elem(const QString& n, const QString& v, int lvl)
    : name(n)
    , value(v)
    , level(lvl)
{
}

xml_elem::xml_elem(const xml_elem& other)
    : xml_elem(other, -1)
{
}

xml_elem::xml_elem(const xml_elem& other, int lvl)
    : name(other.name)
    , value(other.value)
    , attributes(other.attributes)
    , level(lvl < 0 ? other.level : lvl)
{
}

xml_elem& xml_elem::operator=(const xml_elem& other)
{
    if (this != &other) {
        name = other.name;
        value = other.value;
        attributes = other.attributes;
        level = other.level;
    }
    return *this;
}

bool xml_elem::isValid() const
{
    if (name.isEmpty() || name == xmlmark::error)
        return false;
    // The attribute's presence is enough, whatever its value says.
    return attributes.attribute(xmlmark::error) == nullptr;
}
