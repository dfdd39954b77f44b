#pragma once
// What every configuration file must survive, shared by the fuzz target and
// the Qt Tests that replay the corpus and sweep truncated and altered files
// in CI: the read ends; a file it does not load leaves the image and every
// description as they were; a loaded file leaves the two corrected settings
// in range. Returns an empty string when all went well, else what failed.

#include "model/config_file_format.h"
#include "model/zr733_controller_class.h"
#include "tests/fuzz/checks/input_file.h"
#include "tests/support/fake_prompt.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstring>

// What a refused file must not change: the image and every description.
struct ConfigSnapshot
{
    explicit ConfigSnapshot(const zr733_controller_class& c)
        : image(reinterpret_cast<const char*>(c.confData), img::imageSize)
        , texts(c.allDescriptions())
    {
    }
    // Compared in place: no copy of the image per input.
    bool matches(const zr733_controller_class& c) const
    {
        return std::memcmp(image.constData(), c.confData, img::imageSize) == 0 && c.allDescriptions() == texts;
    }

    QByteArray image;
    QList<QString> texts;
};

// The file's checksum made to hold again after its bytes were changed (the
// old style's last two bytes, or the current format's record found behind
// the 0x1A run), so that the change reaches the parts behind the checks.
inline QByteArray resealedConfigFile(QByteArray file)
{
    u8* d = reinterpret_cast<u8*>(file.data());
    const qint64 size = file.size();
    const cfgfile::Format format = cfgfile::recognise(file);
    if (format == cfgfile::Format::OldStyle && size >= 2) {
        put16(d, u32(size - 2), cfgfile::checksum(file.constData(), size - 2));
    } else if (format == cfgfile::Format::Current) {
        const qint64 fill = file.indexOf('\x1A');
        if (fill < 0)
            return file;
        qint64 at = fill;
        while (at < size && d[at] == 0x1A)
            ++at;
        ++at;
        if (at + config_file_record::size > size)
            return file;
        const config_file_record r = config_file_record::read(d, u32(at));
        if (qint64(r.dataOffset) + r.imageBytes <= size)
            put16(d, u32(at + 2), cfgfile::checksum(file.constData() + r.dataOffset, r.imageBytes));
    }
    return file;
}

// Reads `bytes` as the file `path` into `c`, whose state `before` holds
// (taken once by the caller and taken again after a load). `loaded` (may be
// null) tells whether the file replaced the configuration.
inline QString checkConfigFileInput(zr733_controller_class& c, const ConfigSnapshot& before, const QString& path,
    const QByteArray& bytes, bool* loaded = nullptr)
{
    if (const QString fault = writeInputFile(path, bytes); !fault.isEmpty())
        return fault;
    FakePrompt boxes;
    const ConfigReadResult result = c.read_confDataFromFile(path);
    if (loaded)
        *loaded = result == ConfigReadResult::Loaded;
    if (boxes.shown.isEmpty())
        return QStringLiteral("the read ended without a word to the user");
    if (result != ConfigReadResult::Loaded) {
        if (!before.matches(c))
            return QStringLiteral("a refused file changed the configuration (%1)").arg(boxes.shown.last().text);
        return QString();
    }
    const u16 outCount = get16(c.confData, img::dmxOutCount);
    if (outCount < 24 || outCount > 512)
        return QStringLiteral("DMX output count %1 out of range").arg(outCount);
    if (get16(c.confData, img::mbftCode) > 90)
        return QStringLiteral("mark between frames out of range");
    return QString();
}
