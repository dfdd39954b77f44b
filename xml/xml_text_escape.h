#pragma once
// The escapes of description texts: the writer of the XML-like document
// writes values as they are, so texts that may hold "<" are escaped first.

#include <QString>

// "&" -> "&&", "<" -> "&lt;", ">" -> "&gt;".
QString escapeText(const QString& text);
// The reverse, in one left-to-right pass, so that an escaped "&gt;" typed by
// the user ("&&gt;") comes back as "&gt;" and not as "&>".
QString unescapeText(const QString& text);
