#pragma once
// Helpers of the sunrise and sunset computation and of its CSV sheet: the
// truncating modulo of the formula and the two number readers of the sheet.

#include <QString>

// a - b x trunc(a / b), the quotient truncated toward zero to 32 bits.
double truncMod(double a, double b);

// Reads an unsigned number from the start of `text` the way a text stream
// does: leading blanks skipped, "0x" hexadecimal, a 0 followed by 0..7 octal,
// otherwise decimal; reading stops at the first character that cannot go on.
// Text that does not begin with a number reads as 0. Large values saturate.
quint32 readStreamUnsigned(const QString& text);

// Reads a decimal number from the start of `text` (leading blanks skipped, a
// leading zero is no base prefix: "08" is 8). False when no digit comes first.
bool readDecimal(const QString& text, quint32* value);
