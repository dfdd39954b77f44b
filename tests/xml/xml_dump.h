#pragma once
// A one-line picture of a tree for table-driven tests: a leaf is
// name[attr=value,...]:'value', a node name[attrs]#comment{entries}, leaves
// before children, entries separated by ';'. Line breaks show as \r and \n.

#include "xml/xml_node.h"

#include <QStringList>

inline QString xmlDumpText(QString s)
{
    return s.replace(QLatin1String("\r"), QLatin1String("\\r")).replace(QLatin1String("\n"), QLatin1String("\\n"));
}

inline QString xmlDumpAttrs(const xml_attr_list& list)
{
    if (list.isEmpty())
        return QString();
    QStringList parts;
    for (const auto& a : list)
        parts << a->name + u'=' + a->value;
    return u'[' + parts.join(u',') + u']';
}

inline QString xmlDump(const xml_node& n)
{
    QStringList parts;
    for (const auto& e : n.elements)
        parts << e->name + xmlDumpAttrs(e->attributes) + QLatin1String(":'") + xmlDumpText(e->value) + u'\'';
    for (const auto& c : n.children)
        parts << xmlDump(*c);
    QString s = n.name + xmlDumpAttrs(n.attributes);
    if (!n.comment.isEmpty())
        s += u'#' + n.comment;
    return s + u'{' + parts.join(u';') + u'}';
}

// Levels of every entry, depth first: "name:level" separated by blanks.
inline QString xmlLevels(const xml_node& n)
{
    QStringList parts { n.name + u':' + QString::number(n.level) };
    for (const auto& e : n.elements)
        parts << e->name + u':' + QString::number(e->level);
    for (const auto& c : n.children)
        parts << xmlLevels(*c);
    return parts.join(u' ');
}
