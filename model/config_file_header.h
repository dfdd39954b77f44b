#pragma once
// The text header that opens every configuration file: magic line, title,
// release, time of writing and the maker's lines, filled with 0x1A up to a
// length of 16n - 1 and closed by one zero byte.

#include <QByteArray>
#include <QDateTime>

// The header for the current format, or the old style when `oldstyle`, written
// at `when`. Its length is a multiple of 16, the zero byte included.
QByteArray fileHeader(bool oldstyle, const QDateTime& when);

// Copies the header (dated now) into `buf` and returns its length; with a
// null `buf` only the length is returned. The length does not depend on the
// date.
int writeFileHeader(char* buf, bool oldstyle);
