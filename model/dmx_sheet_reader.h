#pragma once
// Reads a DMX value sheet into records, one per column, numbered and sorted
// by item number; tells what a sheet lacks of whole items, applies a record
// to a scene or mask of a configuration and tells the user why a sheet was
// refused. The editor that imports keeps one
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

    // After a reading: NoRecords (and no records) when no numbered record
    // got a level, a time or a description: such a sheet has nothing to
    // import. A sheet that gives some of them is imported after the
    // question of confirmIncomplete().
    Result requireValues();
    // What the numbered records from..to lack of the rows every sheet written
    // here holds (a sheet cut short, or trimmed in a spreadsheet), one line a
    // run of items ("items 1-3: channels 301-512 and descriptions missing");
    // empty when they are whole.
    QString missingReport(int from, int to) const;
    // Asks whether to import what an incomplete sheet holds; true when the
    // records from..to are whole or the user chose to import them.
    bool confirmIncomplete(QWidget* parent, int from, int to) const;

    // Writes what the record gives into item `item` (0-based) of the
    // configuration: times, levels and description; what the sheet did not
    // give stays, the durations of a sheet without them (a mask sheet)
    // included.
    void apply(zr733_controller_class& target, const dmx_sheet_rec& record, int item) const;

    // The critical message of a failed read, titled for the kind of sheet.
    void reportFailure(Result result, QWidget* parent, const QString& fileName) const;

private:
    Result refuse(const QString& why);
    bool parseRow(const QByteArray& line, int lineNumber, bool cutShort);
    void numberAndSort();

    DmxSheetKind sheetKind;
    std::vector<dmx_sheet_rec> sheetRecords;
    bool lastTimeRow = false;
    QString problemText;
};
