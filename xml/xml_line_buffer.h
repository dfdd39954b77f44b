#pragma once
// The reader's line buffer: the part of the current line not consumed yet,
// shared by every parse step of one document. It keeps the whole line and a
// read position, so consuming a tag costs nothing however long the line is
// (a single line may hold a whole document). GUI thread only.

#include <QString>
#include <QStringView>

class xml_line_buffer
{
public:
    xml_line_buffer() = default;
    // A caller that read the text's first line itself starts with it.
    xml_line_buffer(const QString& firstLine); // NOLINT: implicit on purpose

    bool isEmpty() const { return pos >= line.size(); }
    QStringView view() const { return QStringView(line).mid(pos); }
    // The unconsumed text as a string of its own.
    QString rest() const { return line.mid(pos); }
    qsizetype size() const { return line.size() - pos; }

    void set(const QString& text);
    void set(QString&& text);
    // Drops the first n characters.
    void consume(qsizetype n);
    void clear();
    // For readers that fill the buffer straight from the stream.
    QString& lineRef() { return line; }
    void resetPosition() { pos = 0; }

private:
    QString line;
    qsizetype pos = 0;
};
