/*
 * Moves a read position along a stored line; new text starts it at 0.
 */
#include "xml/xml_line_buffer.h"

xml_line_buffer::xml_line_buffer(const QString& firstLine)
    : line(firstLine)
{
}

void xml_line_buffer::set(const QString& text)
{
    line = text;
    pos = 0;
}

void xml_line_buffer::set(QString&& text)
{
    line = std::move(text);
    pos = 0;
}

// Stays within the line: at 8 of 10, consuming 5 stops at 10, and a negative count moves nothing.
void xml_line_buffer::consume(qsizetype n) { pos = qMin(line.size(), pos + qMax<qsizetype>(0, n)); }

void xml_line_buffer::clear()
{
    line.clear();
    pos = 0;
}
