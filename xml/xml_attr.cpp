/*
 * Builds an attribute from copies of its name and value.
 */
#include "xml/xml_attr.h"

xml_attr::xml_attr(const QString& n, const QString& v)
    : name(n)
    , value(v)
{
}
