#pragma once
// The escapes of description texts: the writer of the XML-like document
// writes values as they are, so texts that may hold "<" are escaped first.

#include <QString>
#include <QStringView>

// "&" -> "&&", "<" -> "&lt;", ">" -> "&gt;".
QString escapeText(const QString& text);
// The reverse, in one left-to-right pass, so that an escaped "&gt;" typed by
// the user ("&&gt;") comes back as "&gt;" and not as "&>".
QString unescapeText(const QString& text);

// For attribute values written between double quotes (group names): the
// escapes above plus '"' -> "&quot;" and line breaks -> "&#13;"/"&#10;", so
// that any text survives the reader, which cuts values at '"' and tags at
// '>'.
QString escapeAttributeText(const QString& text);
// The reverse of escapeAttributeText, and of escapeText and
// escapeElementText; a text without escapes (as older files hold) comes back
// unchanged unless it holds "&&" or one of the entities.
QString unescapeAttributeText(QStringView text);

// For element values the document writer writes: the escapes of
// escapeText plus line breaks as in attributes, so that every value stays
// on the line of its tags.
QString escapeElementText(const QString& text);
