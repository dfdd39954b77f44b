#pragma once
// What every visual project text must survive, shared by the fuzz target and
// the Qt Test that replays the corpus in CI: its "library", "devices" and
// "groups" sections loaded the way the configuration file reader loads them,
// the groups written back in a form that reads again, and the same text read
// as a fixtures library file, which leaves the project alone when refused.
// Returns an empty string when all went well, else what failed.

#include "tests/fuzz/checks/input_file.h"
#include "tests/support/fake_prompt.h"
#include "visual/project/v_project.h"
#include "xml/xml_doc.h"
#include "xml/xml_node.h"
#include "xml/xml_reader.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QTextStream>

inline QString checkVisualProjectInput(v_project& p, const QString& libraryFile, const QByteArray& bytes)
{
    FakePrompt boxes;
    {
        QByteArray copy = bytes;
        QTextStream in(&copy, QIODevice::ReadOnly);
        in.setEncoding(QStringConverter::System);
        const std::unique_ptr<xml_doc> doc = readXmlDocument(in);
        xml_node* project = doc->isValid() ? doc->findChild(QStringLiteral("project")) : nullptr;
        p.resetProjectDesc();
        for (const char* section : { "library", "devices", "groups" })
            if (xml_node* n = project ? project->findChild(QLatin1String(section)) : nullptr)
                p.projectDesc->addChildCopy(*n);
        if (!p.extLibrary)
            p.activeLibrary = p.projectLibrary();
        p.buildHierarchy();
        p.readDevices();
        p.readGroups();
        for (const chnlMapEntry& e : p.chnlMap)
            if (!p.fixtures.contains(e.fixture))
                return QStringLiteral("the channel map names a fixture the project does not hold");

        // What the project writes must read again.
        QString groups = QStringLiteral("<project>\n") + p.writeGroups() + QStringLiteral("</project>\n");
        QTextStream again(&groups, QIODevice::ReadOnly);
        if (!readXmlDocument(again)->isValid())
            return QStringLiteral("the groups written do not read again: %1").arg(groups.left(200));
    }

    if (const QString fault = writeInputFile(libraryFile, bytes); !fault.isEmpty())
        return fault;
    const xml_node* library = p.extLibrary;
    const QString path = p.libraryPath;
    const qsizetype fixtures = p.fixtures.size();
    if (p.readLibrary(libraryFile)) {
        p.releaseLibrary();
    } else if (p.extLibrary != library || p.libraryPath != path || p.fixtures.size() != fixtures) {
        return QStringLiteral("a refused library changed the project");
    }
    p.clearProject();
    return QString();
}
