#pragma once
// Reads a DMX value sheet into records, one per column, numbered and sorted
// by item number; applies a record to a scene or mask of a configuration and
// tells the user why a sheet was refused. The editor that imports keeps one
// reader, which owns the records of the last sheet read. GUI thread only.

#include "dmx_sheet_kind.h"
#include "dmx_sheet_rec.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <vector>

class QWidget;
class zr733_controller_class;

class dmx_sheet_reader
{
    Q_DECLARE_TR_FUNCTIONS(dmx_sheet_reader)

public:
    enum class Result { Read, NoMemory, CannotOpen, Invalid, NoRecords };

    // Sheets far beyond the largest one the writer makes (3072 items with
    // long descriptions) are refused before they are parsed.
    static constexpr qint64 maxFileSize = 32 * 1024 * 1024;
    static constexpr qint64 maxLineLength = 8 * 1024 * 1024;

    explicit dmx_sheet_reader(DmxSheetKind kind);

    // Reads a sheet. The records of the previous reading stay until the
    // header line has been accepted; after that a failure leaves none.
    Result read(const QString& fileName);
    Result readBytes(const QByteArray& bytes);

    DmxSheetKind kind() const { return sheetKind; }
    const std::vector<dmx_sheet_rec>& records() const { return sheetRecords; }
    void clear();
    // Whether the last sheet read had a "LastTime" row (mask sheets have none).
    bool lastTimeGiven() const { return lastTimeRow; }
    // Why the last sheet was refused as invalid: the line and what is wrong.
    QString problem() const { return problemText; }
    // Lowest and highest number among the numbered records; false when none.
    bool numberRange(int* lowest, int* highest) const;

    // Writes a record into item `item` (0-based) of the configuration: its
    // times (the duration only when the sheet gave one, so that a mask
    // sheet keeps the masks' durations), 512 levels and description.
    void apply(zr733_controller_class& target, const dmx_sheet_rec& record, int item) const;

    // The critical message of a failed read, titled for the kind of sheet.
    void reportFailure(Result result, QWidget* parent, const QString& fileName) const;

private:
    Result refuse(const QString& why);
    bool acceptHeader(const QByteArray& line);
    bool parseRow(const QByteArray& line, int lineNumber, bool lastLineCut);
    void numberAndSort();

    DmxSheetKind sheetKind;
    std::vector<dmx_sheet_rec> sheetRecords;
    bool lastTimeRow = false;
    QString problemText;
};
