#pragma once
// One attribute of an element of the XML-like document: a name and a text
// value. Plain data, owned by its element; GUI thread only.

#include <QString>

class xml_attr
{
public:
    xml_attr() = default;
    xml_attr(const QString& name, const QString& value);

    QString name;
    QString value;
};
