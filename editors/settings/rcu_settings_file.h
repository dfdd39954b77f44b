#pragma once
// Remote-control settings files (.rcu): the system address, the 64 key codes
// and the button descriptions of a remote control, kept apart from any
// configuration so that a learned remote control moves between controllers.
// Line-oriented XML-like text in the system's 8-bit encoding, LF line ends,
// no root element. GUI thread only (the reader asks through the prompt).

#include "model/image_layout.h"

#include <QByteArray>
#include <QString>
#include <array>

class QWidget;
class xml_node;

// The settings a file carries, as the configuration object holds them.
struct rcu_settings
{
    u8 address = 0xFF; // 0..31, 0xFF not used
    std::array<u8, 64> codes; // 0..63, 0xFF not used
    std::array<QString, 64> descriptions;

    rcu_settings() { codes.fill(0xFF); }
};

// The file's bytes: the contents, version and address lines, then every
// button with a code or a description. Descriptions are escaped, so that a
// "<" or "&" typed by the user comes back as typed.
QByteArray rcuFileBytes(const rcu_settings& settings);

// Writes the file through a save file: the file on disk is replaced only
// when the whole new one is written. False when it cannot be written.
bool writeRcuFile(const QString& path, const rcu_settings& settings);

// An integer read the way a text stream reads one: blanks skipped, optional
// sign, "0x" hexadecimal, "0b" binary, leading "0" octal; a text that does
// not start with a number reads as 0.
int rcuInteger(const QString& text);

enum class rcu_read_result {
    read, // the settings were updated (data messages may have been shown)
    cannotOpen, // nothing changed; the caller says so
    refused, // not a settings file or broken: reported, nothing changed
};

// Reads the file at `path` into `settings`. A file that fails to parse (cut
// short and spoilt by text after its end included, and one without a key
// codes table that ends with a leaf element, as a file cut after its
// address line does) gets the error report,
// one over 1 MB the box saying it is too large, and one that is no settings
// file at all (nothing that
// looks like a document, or neither an address nor a button table) is
// refused with a message; either way `settings` stays as it was. Otherwise
// the address is replaced, the listed buttons overwrite their entries and
// the others keep theirs; faulty values are told through `parent`'s boxes.
rcu_read_result readRcuFile(const QString& path, rcu_settings& settings, QWidget* parent);

// The same on a document already parsed (the root of the file's elements).
void applyRcuDocument(xml_node& root, rcu_settings& settings, QWidget* parent);
