#pragma once
// What every sunrise and sunset sheet must survive, shared by the fuzz target
// and the Qt Test that replays the corpus in CI: the import ends, touches
// nothing of the image but the table, leaves the table as it was when it
// refuses the sheet, and otherwise stores only times of the day or
// "undefined". The first byte picks the answer to the "Incomplete file!"
// question. `before` is the object's image as it stands (taken once by the
// caller, the check puts the table back after a successful import). Returns
// an empty string when all went well, else what failed.

#include "model/zr733_controller_class.h"
#include "tests/fuzz/checks/input_file.h"
#include "tests/support/fake_prompt.h"

#include <QByteArray>
#include <QString>
#include <cstring>

inline QString checkSunTableInput(
    zr733_controller_class& c, const QByteArray& before, const QString& path, const QByteArray& bytes)
{
    if (const QString fault = writeInputFile(path, bytes); !fault.isEmpty())
        return fault;
    if (before.size() != qsizetype(img::imageSize) || std::memcmp(before.constData(), c.confData, img::imageSize) != 0)
        return QStringLiteral("the image does not match the one given before the import");

    FakePrompt answers;
    const int answer = bytes.isEmpty() ? 0 : u8(bytes[0]) % 3; // Skip this, Cancel, Skip all
    for (int i = 0; i < img::sunDays; ++i)
        answers.answers.enqueue(answer);
    const int result = c.importSunTable(path);

    const u32 tableStart = img::sunTable;
    const u32 tableEnd = img::sunRec(img::sunDays);
    if (std::memcmp(before.constData(), c.confData, tableStart) != 0
        || std::memcmp(before.constData() + tableEnd, c.confData + tableEnd, img::imageSize - tableEnd) != 0)
        return QStringLiteral("the import changed the image outside the table");
    if (result != 0) {
        if (std::memcmp(before.constData(), c.confData, img::imageSize) != 0)
            return QStringLiteral("a refused sheet (%1) changed the table").arg(result);
        if (result != -2 && result != -3)
            return QStringLiteral("unexpected result %1").arg(result);
        return QString();
    }
    for (int e = 0; e < img::sunDays; ++e) {
        const u16 rise = get16(c.confData, img::sunRec(e));
        const u16 set = get16(c.confData, img::sunRec(e) + 2);
        if ((rise >= 1440 && rise != 0xFFFF) || (set >= 1440 && set != 0xFFFF))
            return QStringLiteral("day %1 stored %2/%3").arg(e + 1).arg(rise).arg(set);
    }
    // Put the table back so that the next input starts from the same image.
    std::memcpy(c.confData + tableStart, before.constData() + tableStart, tableEnd - tableStart);
    return QString();
}
