#include "parameters_file.h"

#include "xml/text_decoding.h"
#include "xml/xml_reader.h"
#include "xml/xml_writer.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace {
const QString deviceName = QStringLiteral("Zr733");
// The file holds a language code and a few settings: a few hundred bytes.
// One past this bound is no parameters file of ours and is taken as
// absent, without reading it, so that it cannot hold up the start.
constexpr qint64 maxFileBytes = 1 << 20;

// The "ini" element of the file at `path` when it belongs to this program,
// as a copy at the top level; otherwise none.
std::unique_ptr<xml_node> readOwnIni(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QString text;
    if (!readDecodedText(file, maxFileBytes, &text))
        return nullptr;
    QTextStream stream(&text, QIODevice::ReadOnly);
    const std::unique_ptr<xml_doc> doc = readXmlDocument(stream);
    if (!doc->isValid())
        return nullptr;
    const xml_node* ini = doc->findChild(QStringLiteral("ini"));
    if (!ini)
        return nullptr;
    const QString* device = ini->attribute(QStringLiteral("device"));
    if (!device || *device != deviceName)
        return nullptr;
    return xml_node::deepCopyAtLevel(*ini, 0);
}

// Sets leaf `name` to `value`: the first leaf of that name in any letter case
// takes the exact name and the value in its place, later ones go.
void setLeaf(xml_node& node, const QString& name, const QString& value)
{
    bool found = false;
    for (auto it = node.elements.begin(); it != node.elements.end();) {
        if ((*it)->name.compare(name, Qt::CaseInsensitive) != 0) {
            ++it;
        } else if (!found) {
            (*it)->name = name;
            (*it)->value = value;
            found = true;
            ++it;
        } else {
            it = node.elements.erase(it);
        }
    }
    if (!found)
        node.setElement(name, value);
}
} // namespace

bool writeParametersFile(const QString& path, const QString& code, const QString& name)
{
    std::unique_ptr<xml_node> ini = readOwnIni(path);
    if (!ini) {
        ini = std::make_unique<xml_node>(0);
        ini->name = QStringLiteral("ini");
        ini->setAttribute(QStringLiteral("device"), deviceName);
    }
    setLeaf(*ini, QStringLiteral("desc"), QStringLiteral("Zr733 parameters file"));
    setLeaf(*ini, QStringLiteral("lang"), code);
    setLeaf(*ini, QStringLiteral("lang_name"), name);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
    writeNode(stream, *ini);
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

stored_language readParametersFile(const QString& path)
{
    stored_language stored;
    const std::unique_ptr<xml_node> ini = readOwnIni(path);
    if (!ini)
        return stored;
    if (const QString* code = ini->elementValue(QStringLiteral("lang")))
        stored.code = *code;
    if (const QString* name = ini->elementValue(QStringLiteral("lang_name")))
        stored.name = *name;
    return stored;
}
