#pragma once
// Reads the text part of a configuration file into a document and maps it
// back: descriptions into a configuration object, and the "settings" and
// visual project sections for whoever takes them. A text part with faults
// (syntax errors, cut short, or no text of this format at all) is still used where it read cleanly: every
// description item without a fault, the groups and fixtures without one,
// and the other sections when they are whole. One thread at a time.

#include "model/description_block.h"

#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class xml_doc;
class xml_node;
class zr733_controller_class;

class config_text_reader
{
public:
    // A full show with every description at its longest (about 9,700 of
    // them, 100 characters each, escaped) and a full visual project (512
    // fixtures, their library models, groups) writes well under 16 MB. A
    // text part larger than this is not one the format holds: the file is
    // refused before anything of it is read.
    static constexpr qint64 maxBytes = 32 << 20;

    enum class Status {
        Empty, // nothing but blank lines
        Valid,
        Faulty, // parse errors, cut short, text after the end, or no element
                // at all where the text begins: the document holds the
                // markers for the report, and what read cleanly is used
    };

    config_text_reader();
    ~config_text_reader();

    // Reads the whole text (the file's text part, decoded).
    Status read(const QString& text);

    // The document read (for the error report); null when nothing was parsed.
    const xml_doc* document() const { return root.get(); }

    // The child node "project"; null for none.
    xml_node* project() const { return projectNode; }
    // A child node of "project" by exact name; null for none, or when the
    // file holds the name only as an empty leaf element. In a faulty text
    // part: null for a section with a fault, except "groups" and "devices",
    // which keep their entries without one.
    xml_node* section(const QString& name) const;
    // The section that section() finds, for keeping: taken out of the
    // document when the text part read cleanly, a copy of it otherwise
    // (the document of a faulty text part stays whole for its report).
    std::unique_ptr<xml_node> takeSection(const QString& name);

    // Sets the descriptions the text part names; the others stay as they are.
    // Items out of range, with a missing or unknown mode word, or with a mode
    // the sub-section does not have, are passed over; so are items with a
    // fault in a faulty text part.
    void applyDescriptions(zr733_controller_class& c) const;

private:
    // Reads `text` into the document.
    Status readDocument(const QString& text);
    void keepCleanSections();
    // True when the document's project holds, of the descriptions, exactly
    // the one empty leaf that stands for the section read on its own.
    bool standInAlone() const;

    std::unique_ptr<xml_doc> root;
    xml_node* projectNode = nullptr;
    bool faulty = false;
    // Faulty text part: the sections that read cleanly, by name.
    std::vector<std::pair<QString, xml_node*>> cleanSections;
    std::vector<std::unique_ptr<xml_node>> cleanedCopies;
    // The descriptions section read on its own (a text part that reads
    // cleanly, its section as the writer writes it); the document then holds
    // no such section.
    bool quick = false;
    std::vector<described_item> quickItems;
};

// The item number as a text stream reads an int: blanks, sign, digits with
// the stream's base prefixes; 0 when there is no number.
int streamInt(const QString& text);
