/*
 * Streams the text part from top to bottom as one project element: fixed opening lines,
 * descriptions, an empty settings element, then the visual sections. The descriptions are walked
 * through the cfgtext tables, which config_text_reader also uses to map items back, so a change to
 * a table alters both directions. writeVisualText can be called alone and then gives its sections
 * without the enclosing project element. Nothing is kept between calls.
 */
#include "config_text_writer.h"

#include "model/config_text_sections.h"
#include "xml/xml_node.h"
#include "xml/xml_text_escape.h"
#include "xml/xml_writer.h"

#include <QTextStream>

namespace {

void writeItem(QTextStream& out, const char* tag, int nr, const char* mode, const QString& text)
{
    out << '<' << tag << " nr=\"" << nr << '"';
    if (mode)
        out << " mode=\"" << mode << '"';
    out << '>' << escapeElementText(text) << "</" << tag << ">\n";
}

void writeDescriptions(QTextStream& out, const zr733_controller_class& c)
{
    out << "<descriptions>\n";
    for (const cfgtext::DescriptionSection& s : cfgtext::descriptionSections) {
        out << '<' << s.name << ">\n";
        const QString* texts = s.constArray(c);
        // Items are numbered from 1, since the reader takes 0 as no number; empty texts are left
        // out, and the reader passes over empty items too.
        for (int i = 0; i < s.count; ++i)
            if (!texts[i].isEmpty())
                writeItem(out, s.itemTag, i + 1, nullptr, texts[i]);
        out << "</" << s.name << ">\n";
    }
    out << "<events>\n";
    for (const cfgtext::EventSection& s : cfgtext::eventSections) {
        out << '<' << s.name << ">\n";
        // One flat index covers number and mode: in "RCU", with 3 events per key, i = 7 gives key
        // 7 / 3 + 1 = 3 and mode 7 % 3 = 1, "rptd"; the reader gets back (3 - 1) * 3 + 1 = 7.
        for (int i = 0; i < s.count * s.perItem; ++i) {
            const QString& text = c.eventDesc[size_t(s.firstEvent + i)];
            if (!text.isEmpty())
                writeItem(out, s.itemTag, i / s.perItem + 1,
                    s.perItem > 1 ? cfgtext::modeWord(s.perItem, i % s.perItem) : nullptr, text);
        }
        out << "</" << s.name << ">\n";
    }
    out << "</events>\n</descriptions>\n";
}

void writeField(QTextStream& out, const project_field_values& f)
{
    // File names are escaped like descriptions: a "<" in one would otherwise
    // cut it short when read back.
    out << "<field>\n<image";
    if (!f.darkDivisor.isEmpty())
        out << " dark=\"" << f.darkDivisor << '"';
    out << '>' << escapeElementText(f.image) << "</image>\n<outline";
    if (!f.paleDivisor.isEmpty())
        out << " pale=\"" << f.paleDivisor << '"';
    out << '>' << escapeElementText(f.outline) << "</outline>\n";
    out << "<width>" << f.width << "</width>\n<height>" << f.height << "</height>\n</field>\n";
}

void writeSection(QTextStream& out, xml_node* projectDesc, const QString& name)
{
    xml_node* section = projectDesc ? projectDesc->findChild(name) : nullptr;
    if (section) {
        writeNode(out, *section);
        out << '\n';
    } else {
        // Without a tree or a matching child the section still appears, as an empty element.
        out << '<' << name << "></" << name << '>';
    }
}

} // namespace

void writeConfigText(
    QTextStream& out, const zr733_controller_class& c, const QDateTime& when, const config_text_visual& visual)
{
    out << "\n<project>\n<contents>Light visualisation project description</contents>\n";
    out << "<date>" << when.toString(QStringLiteral("dd.MM.yyyy hh:mm.ss")) << "</date>\n";
    out << "<release>0.0.0.1</release>\n<target>Zr733</target>\n";
    writeDescriptions(out, c);
    out << "<settings>\n</settings>\n";
    writeVisualText(out, visual);
    out << "</project>\n";
}

void writeVisualText(QTextStream& out, const config_text_visual& visual)
{
    writeField(out, visual.field);
    writeSection(out, visual.projectDesc, QStringLiteral("library"));
    writeSection(out, visual.projectDesc, QStringLiteral("devices"));
    // Already markup, so it goes out unescaped; escaping would turn its tags into text.
    out << visual.groups;
}
