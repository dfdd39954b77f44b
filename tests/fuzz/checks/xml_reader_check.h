#pragma once
// What every input of the XML-like reader must survive, shared by the fuzz
// target and the Qt Test that replays the corpus in CI: the read ends, the
// tree can be checked, renumbered, copied and written, and what was written
// reads again. Returns an empty string when all went well, else what failed.

#include "xml/xml_doc.h"
#include "xml/xml_node.h"
#include "xml/xml_reader.h"
#include "xml/xml_writer.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QTextStream>

inline QString checkXmlReaderInput(const QByteArray& bytes)
{
    QByteArray copy = bytes; // the stream wants a device it may read from
    QTextStream in(&copy, QIODevice::ReadOnly);
    in.setEncoding(QStringConverter::System);
    std::unique_ptr<xml_doc> root = readXmlDocument(in);
    if (!root)
        return QStringLiteral("no document");

    const bool valid = root->isValid();
    root->renumberLevels();
    xml_node copyOfRoot(*root);
    if (copyOfRoot.isValid() != valid)
        return QStringLiteral("the copy's validity differs");

    QString written;
    {
        QTextStream out(&written, QIODevice::WriteOnly);
        writeNode(out, copyOfRoot);
    }
    QTextStream again(&written, QIODevice::ReadOnly);
    std::unique_ptr<xml_doc> reread = readXmlDocument(again);
    if (!reread)
        return QStringLiteral("no document on the second read");
    return QString();
}
