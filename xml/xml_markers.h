#pragma once
// The names and values the reader leaves in a tree to mark what it could
// not read, and the name of a read document's root.

#include <QString>

namespace xmlmark {
inline const QString error = QStringLiteral("@error");
inline const QString invalidLine = QStringLiteral("invalid line");
inline const QString unexpectedEof = QStringLiteral("unexpected EOF !");
inline const QString unclosed = QStringLiteral("unclosed");
// Nesting deeper than the reader follows (a hostile file would otherwise
// exhaust the stack); the rest of the text is not read.
inline const QString tooDeep = QStringLiteral("nesting too deep");
// A closing tag that names no open element, dropped by a recovering read.
inline const QString strayClosingTag = QStringLiteral("unexpected closing tag");
// An attribute not written as name="value" (a whole-document read).
inline const QString badAttribute = QStringLiteral("bad attribute");
// Text after the place where the document's reading ended (a whole-document
// read): a closing tag at the top level with more behind it, or junk.
inline const QString textAfterEnd = QStringLiteral("text after the end");
inline const QString value = QStringLiteral("value");
inline const QString root = QStringLiteral("@root");
} // namespace xmlmark
