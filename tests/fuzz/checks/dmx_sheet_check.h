#pragma once
// What every DMX value sheet must survive, shared by the fuzz target and the
// Qt Test that replays the corpus in CI: both kinds of reader end with one of
// their results; a sheet read gives at most 3072 records sorted by number,
// unnumbered ones last; its records applied to the configuration land there
// as read; and the sheet the writer makes of those items reads back the same.
// A refused sheet says why and leaves no records. `path` is a scratch file.
// Returns an empty string when all went well, else what failed.

#include "model/dmx_sheet_reader.h"
#include "model/dmx_sheet_writer.h"
#include "model/zr733_controller_class.h"
#include "tests/fuzz/checks/input_file.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstring>
#include <map>

// A description as a sheet gives it back once written: line breaks are blanks.
inline QString dmxSheetWrittenDesc(QString desc)
{
    desc.replace(QLatin1Char('\r'), QLatin1Char(' '));
    desc.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return desc;
}

inline QString checkDmxSheetKind(zr733_controller_class& c, DmxSheetKind kind, const QString& path)
{
    const QString name = kind == DmxSheetKind::Scenes ? QStringLiteral("scenes") : QStringLiteral("masks");
    dmx_sheet_reader reader(kind);
    const dmx_sheet_reader::Result result = reader.read(path);
    const auto& records = reader.records();
    if (result != dmx_sheet_reader::Result::Read) {
        if (result == dmx_sheet_reader::Result::Invalid && reader.problem().isEmpty())
            return name + QStringLiteral(": refused as invalid without saying why");
        if (result != dmx_sheet_reader::Result::Invalid && result != dmx_sheet_reader::Result::NoRecords)
            return name + QStringLiteral(": unexpected result %1").arg(int(result));
        if (!records.empty())
            return name + QStringLiteral(": a refused sheet left %1 records").arg(records.size());
        return QString();
    }
    const int items = dmx_sheet::itemCount(kind);
    if (records.empty() || records.size() > size_t(dmx_sheet::maxColumns))
        return name + QStringLiteral(": %1 records").arg(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const u16 n = records[i].number;
        if (n != dmx_sheet_rec::noNumber && (n < 1 || n > items))
            return name + QStringLiteral(": record number %1").arg(n);
        if (i > 0 && records[i - 1].number > n)
            return name + QStringLiteral(": records not sorted at %1").arg(i);
    }

    // Apply every numbered record; the last of each number wins.
    std::map<int, const dmx_sheet_rec*> last;
    for (const dmx_sheet_rec& r : records) {
        if (!r.hasNumber())
            continue;
        reader.apply(c, r, r.number - 1);
        last[r.number] = &r;
    }
    if (last.empty())
        return QString();
    // Each item holds what its record gave; what the sheet did not give is
    // not checked here (the tests check that it stays).
    const QString* descs = kind == DmxSheetKind::Scenes ? c.sceneDesc.data() : c.maskDesc.data();
    for (const auto& [n, r] : last) {
        const u32 rec = dmx_sheet::timeRecord(kind, n - 1);
        const u8* levels = c.confData + dmx_sheet::firstLevel(kind, n - 1);
        bool levelsHeld = true;
        for (size_t ch = 0; ch < r->values.size(); ++ch)
            levelsHeld = levelsHeld && (!r->levelsGiven.test(ch) || levels[ch] == r->values[ch]);
        if ((r->riseGiven && get16(c.confData, rec + img::recRise) != r->riseTime)
            || (r->fallGiven && get16(c.confData, rec + img::recFall) != r->fallTime)
            || (r->lastGiven && get16(c.confData, rec + img::recLast) != r->lastTime) || !levelsHeld
            || (r->descGiven && descs[n - 1] != r->desc))
            return name + QStringLiteral(": item %1 does not hold its record").arg(n);
    }

    // Write the items back and read them again: up to 32 columns from the
    // first number, enough for descriptions that hold separators or quotes
    // to meet their neighbours, and cheap enough to fuzz.
    const int first = last.begin()->first;
    const int lastItem = std::min(last.rbegin()->first, first + 31);
    dmx_sheet_reader again(kind);
    if (again.readBytes(dmx_sheet_writer(kind, c).sheet(first, lastItem)) != dmx_sheet_reader::Result::Read)
        return name + QStringLiteral(": the written sheet is refused: %1").arg(again.problem());
    if (again.records().size() != size_t(lastItem - first + 1))
        return name + QStringLiteral(": the written sheet reads back %1 records").arg(again.records().size());
    for (const dmx_sheet_rec& back : again.records()) {
        if (last.find(back.number) == last.end())
            continue;
        const u32 rec = dmx_sheet::timeRecord(kind, back.number - 1);
        const u8* levels = c.confData + dmx_sheet::firstLevel(kind, back.number - 1);
        if (back.riseTime != get16(c.confData, rec + img::recRise)
            || back.fallTime != get16(c.confData, rec + img::recFall)
            || std::memcmp(back.values.data(), levels, back.values.size()) != 0
            || back.desc != dmxSheetWrittenDesc(descs[back.number - 1]) || !back.levelsGiven.all()
            || !back.descGiven || (dmx_sheet::writesLastTime(kind) && back.lastTime != get16(c.confData, rec + img::recLast)))
            return name + QStringLiteral(": item %1 does not read back as written").arg(back.number);
    }
    return QString();
}

inline QString checkDmxSheetInput(zr733_controller_class& c, const QString& path, const QByteArray& bytes)
{
    if (const QString fault = writeInputFile(path, bytes); !fault.isEmpty())
        return fault;
    for (const DmxSheetKind kind : { DmxSheetKind::Scenes, DmxSheetKind::Masks })
        if (const QString fault = checkDmxSheetKind(c, kind, path); !fault.isEmpty())
            return fault;
    return QString();
}
