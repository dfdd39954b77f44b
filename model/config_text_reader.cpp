#include "config_text_reader.h"

#include "model/config_text_sections.h"
#include "xml/xml_doc.h"
#include "xml/xml_reader.h"
#include "xml/xml_text_escape.h"

#include <QIODevice>
#include <QTextStream>

int streamInt(const QString& text)
{
    // Plain decimal numbers, as the writer makes them, need no stream.
    bool plain = !text.isEmpty() && text.size() < 10 && text[0] != QLatin1Char('0');
    for (QChar ch : text)
        plain = plain && ch.isDigit() && ch.unicode() < 128;
    if (plain)
        return text.toInt();
    QString copy = text;
    QTextStream in(&copy, QIODevice::ReadOnly);
    int n = 0;
    in >> n;
    return in.status() == QTextStream::Ok ? n : 0;
}

config_text_reader::config_text_reader() = default;
config_text_reader::~config_text_reader() = default;

config_text_reader::Status config_text_reader::read(QTextStream& in)
{
    root.reset();
    projectNode = nullptr;
    QString line;
    do {
        line = in.readLine();
    } while (line.trimmed().isEmpty() && !in.atEnd());
    if (in.atEnd())
        return Status::Empty;
    if (!line.trimmed().startsWith(QLatin1Char('<')))
        return Status::NotText;

    root = readXmlDocument(in, xml_line_buffer(line));
    if (!root->isValid())
        return Status::Invalid;
    root->renumberLevels();
    projectNode = root->findChild(QStringLiteral("project"));
    return Status::Valid;
}

xml_node* config_text_reader::section(const QString& name) const
{
    return projectNode ? projectNode->findChild(name) : nullptr;
}

void config_text_reader::applyDescriptions(zr733_controller_class& c) const
{
    xml_node* descriptions = section(QStringLiteral("descriptions"));
    if (!descriptions)
        return;
    const QString nr = QStringLiteral("nr");
    const QString mode = QStringLiteral("mode");
    for (const auto& part : descriptions->children) {
        for (const cfgtext::DescriptionSection& s : cfgtext::descriptionSections) {
            if (part->name != QLatin1String(s.name))
                continue;
            QString* texts = s.array(c);
            for (const auto& item : part->elements) {
                const QString* number = item->attribute(nr);
                const int n = number ? streamInt(*number) : 0;
                if (n >= 1 && n <= s.count && !item->value.isEmpty())
                    texts[n - 1] = unescapeText(item->value);
            }
        }
        if (part->name != QLatin1String("events"))
            continue;
        for (const auto& kind : part->children) {
            for (const cfgtext::EventSection& s : cfgtext::eventSections) {
                if (kind->name != QLatin1String(s.name))
                    continue;
                for (const auto& item : kind->elements) {
                    const QString* number = item->attribute(nr);
                    const int n = number ? streamInt(*number) : 0;
                    if (n < 1 || n > s.count || item->value.isEmpty())
                        continue;
                    int m = 0;
                    if (s.perItem > 1) {
                        const QString* word = item->attribute(mode);
                        m = word ? cfgtext::modeValue(*word) : -1;
                        // "rlsd" in an On/Off sub-section would reach the
                        // next item's event, or past the last event.
                        if (m < 0 || m >= s.perItem)
                            continue;
                    }
                    c.eventDesc[size_t(s.firstEvent + (n - 1) * s.perItem + m)] = unescapeText(item->value);
                }
            }
        }
    }
}
