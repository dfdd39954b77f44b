#include "parameters_file.h"

#include "xml/xml_reader.h"

#include <QFile>
#include <QTextStream>

stored_language readParametersFile(const QString& path)
{
    stored_language stored;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return stored;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
    const std::unique_ptr<xml_doc> doc = readXmlDocument(stream);
    if (!doc->isValid())
        return stored;
    const xml_node* ini = doc->findChild(QStringLiteral("ini"));
    if (!ini)
        return stored;
    const QString* device = ini->attribute(QStringLiteral("device"));
    if (!device || *device != QLatin1String("Zr733"))
        return stored;
    if (const QString* code = ini->elementValue(QStringLiteral("lang")))
        stored.code = *code;
    if (const QString* name = ini->elementValue(QStringLiteral("lang_name")))
        stored.name = *name;
    return stored;
}
