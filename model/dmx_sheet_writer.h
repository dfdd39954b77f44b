#pragma once
// Writes a range of scenes or masks of a configuration as a DMX value sheet:
// one row per field, one column per item, ";" between cells, LF line ends,
// text in the local 8-bit encoding. GUI thread only.

#include "dmx_sheet_kind.h"

#include <QByteArray>
#include <QString>

class QIODevice;
class zr733_controller_class;

class dmx_sheet_writer
{
public:
    enum class Result { Written, InvalidRange, CannotOpen, WriteFailed };

    dmx_sheet_writer(DmxSheetKind kind, const zr733_controller_class& source);

    // The whole sheet of items first..last (1-based, first not above last).
    QByteArray sheet(int first, int last) const;
    // Writes the sheet to an open device.
    Result write(QIODevice& out, int first, int last) const;
    // Writes the sheet to a file; the file keeps its old content unless the
    // new sheet was written whole.
    Result save(const QString& fileName, int first, int last) const;

    // A description as its cell: a ";" or a leading quote would move every
    // later description one item on, so such a text is quoted with its
    // quotes doubled, as spreadsheets do; a line break would end the row,
    // so it becomes a blank.
    static QByteArray descriptionCell(const QString& desc);

private:
    bool validRange(int first, int last) const;

    DmxSheetKind kind;
    const zr733_controller_class& source;
};
