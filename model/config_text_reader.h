#pragma once
// Reads the text part of a configuration file into a document and maps it
// back: descriptions into a configuration object, and the "settings" and
// visual project sections for whoever takes them. Reading and using are
// apart, so a file whose text part does not parse is refused before the
// configuration is touched. GUI thread only.

#include <QString>
#include <memory>

class QTextStream;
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
        Invalid, // parse errors: the document holds the markers for the report
    };

    config_text_reader();
    ~config_text_reader();

    // Reads from the stream's position to its end.
    Status read(QTextStream& in);

    // The document read (for the error report); null when nothing was parsed.
    const xml_doc* document() const { return root.get(); }

    // The child node "project" of a valid document; null for none.
    xml_node* project() const { return projectNode; }
    // A child node of "project" by exact name; null for none, or when the
    // file holds the name only as an empty leaf element.
    xml_node* section(const QString& name) const;

    // Sets the descriptions the text part names; the others stay as they are.
    // Items out of range, with a missing or unknown mode word, or with a mode
    // the sub-section does not have, are passed over.
    void applyDescriptions(zr733_controller_class& c) const;

private:
    std::unique_ptr<xml_doc> root;
    xml_node* projectNode = nullptr;
};

// The item number as a text stream reads an int: blanks, sign, digits with
// the stream's base prefixes; 0 when there is no number.
int streamInt(const QString& text);
