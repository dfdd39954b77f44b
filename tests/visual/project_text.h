#pragma once
// Loads project sections from text the way the configuration file reader
// does: a fresh description, copies of "library", "devices" and "groups",
// the project's own library active, then hierarchy, devices and groups.

#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "xml/xml_reader.h"

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

inline std::unique_ptr<xml_doc> parseProjectText(const QString& text)
{
    QString copy = text;
    QTextStream s(&copy, QIODevice::ReadOnly);
    return readXmlDocument(s);
}

inline void loadProjectText(v_project& p, const QString& text)
{
    const auto doc = parseProjectText(text);
    xml_node* project = doc->findChild("project");
    p.resetProjectDesc();
    for (const char* section : { "library", "devices", "groups" })
        if (xml_node* n = project ? project->findChild(section) : nullptr)
            p.projectDesc->addChildCopy(*n);
    if (!p.extLibrary)
        p.activeLibrary = p.projectLibrary();
    p.buildHierarchy();
    p.readDevices();
    p.readGroups();
}

inline lightEffect* fixtureNr(const v_project& p, int number)
{
    for (lightEffect* fx : p.fixtures)
        if (fx->number == number)
            return fx;
    return nullptr;
}

inline QString mapText(const v_project& p)
{
    QStringList parts;
    for (const chnlMapEntry& e : p.chnlMap)
        parts << QString("%1:%2").arg(e.channel).arg(e.fixture->number);
    return parts.join(u' ');
}
