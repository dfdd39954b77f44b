#pragma once
// Reads the text part of a configuration file into a document and maps it
// back: descriptions into a configuration object, and the "settings" and
// visual project sections for whoever takes them. A text part with faults
// (syntax errors, or cut short) is still used where it read cleanly: every
// description item without a fault, the groups and fixtures without one,
// and the other sections when they are whole. GUI thread only.

#include <QString>
#include <memory>
#include <vector>

class xml_doc;
class xml_node;
class zr733_controller_class;

class config_text_reader
{
public:
    enum class Status {
        Empty, // nothing but blank lines, or no text before the end
        NotText, // the first line is not an element: ignored, as an empty part
        Valid,
        Faulty, // parse errors or cut short: the document holds the markers
                // for the report, and what read cleanly is used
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

    // Sets the descriptions the text part names; the others stay as they are.
    // Items out of range, with a missing or unknown mode word, or with a mode
    // the sub-section does not have, are passed over; so are items with a
    // fault in a faulty text part.
    void applyDescriptions(zr733_controller_class& c) const;

private:
    void keepCleanSections();

    std::unique_ptr<xml_doc> root;
    xml_node* projectNode = nullptr;
    bool faulty = false;
    // Faulty text part: the sections that read cleanly, by name.
    std::vector<std::pair<QString, xml_node*>> cleanSections;
    std::vector<std::unique_ptr<xml_node>> cleanedCopies;
};

// The item number as a text stream reads an int: blanks, sign, digits with
// the stream's base prefixes; 0 when there is no number.
int streamInt(const QString& text);
