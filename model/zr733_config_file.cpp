// Saving the configuration to a file and opening one: the current format's
// frame (header, record, compressed image, text part). Nothing of a file is
// used before all of it has been checked, and a save replaces the old file
// only once the new one is complete.

#include "zr733_controller_class.h"

#include "model/config_file_format.h"
#include "model/config_file_header.h"
#include "model/seams/prompt.h"
#include "model/seams/run_hooks.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
const QString boxTitle = QStringLiteral("Orvanta733");
}

bool zr733_controller_class::write_confDataToFile(QString fileName, bool oldstyle)
{
    const int headerLength = writeFileHeader(nullptr, oldstyle);
    if (oldstyle) {
        const auto answer = prompt().box(
            Prompt::Question, runHooks().dialogParent(), tr("Old-style file format!"),
            tr("You have choosen old-style configuration file format!\nSome informations will not be saved into "
               "file, and may get lost!\nContinue anyway?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }

    // The derived model goes into the image first; a pack that could not
    // store everything (its warning has been shown) stops the save, so no
    // file claims to hold what it lacks.
    bool ok = packModel();
    if (ok && !oldstyle) {
        // Everything goes into memory first; the file is touched only by the
        // one commit at the end.
        QByteArray header(headerLength, '\0');
        writeFileHeader(header.data(), false);
        QByteArray bytes = cfgfile::buildFixedPart(confData, header);
        QSaveFile file(fileName);
        ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    } else if (oldstyle) {
        // The old style is not written yet: it reports the failure and
        // leaves the file alone.
        ok = false;
    }

    const QString shortName = QFileInfo(fileName).fileName();
    if (ok) {
        prompt().information(runHooks().dialogParent(), boxTitle,
                             tr("Data write to file ") + fileName + QLatin1Char('\n') + tr("successful!"));
        setFileTitle(shortName);
    } else {
        prompt().critical(runHooks().dialogParent(), boxTitle,
                          tr("Data write to file ") + fileName + QLatin1Char('\n') + tr("failed!"));
        setFileTitle(QString());
    }
    return ok;
}

ConfigReadResult zr733_controller_class::read_confDataFromFile(QString fileName)
{
    QByteArray bytes;
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.read(cfgfile::readLimit);
        if (file.error() != QFileDevice::NoError)
            bytes.clear();
    }
    if (bytes.size() < 2)
        return failedRead();

    switch (cfgfile::recognise(bytes)) {
    case cfgfile::Format::Current: break;
    case cfgfile::Format::Oldest:
        prompt().warning(runHooks().dialogParent(), tr("Older version!"),
                         tr("The file contains previous version of configuration!\nTo convert it into current "
                            "format try get\na converting program from YVO website!"));
        lastReadResult = ConfigReadResult::Refused;
        return lastReadResult;
    case cfgfile::Format::OldStyle: // read with its own change; refused until then
    case cfgfile::Format::Unknown: return failedRead();
    }

    const cfgfile::CheckedImage checked = cfgfile::checkCurrent(bytes);
    bytes.clear();
    if (checked.check == cfgfile::Check::Misaligned) {
        prompt().warning(runHooks().dialogParent(), tr("Invalid file!"),
                         tr("This file is not a valid project description file:\n\"%1\"").arg(fileName));
        lastReadResult = ConfigReadResult::Refused;
        return lastReadResult;
    }
    if (checked.check != cfgfile::Check::Ok)
        return failedRead();

    fillFromChecked(checked.image);

    // Settings the controller cannot take are brought into range.
    const u16 outCount = get16(confData, img::dmxOutCount);
    put16(confData, img::dmxOutCount, qBound<u16>(24, outCount, 512));
    const u16 mbft = get16(confData, img::mbftCode);
    put16(confData, img::mbftCode, mbft == 0xFFFF ? 10 : qMin<u16>(mbft, 90));
    unpackModel();

    lastReadResult = ConfigReadResult::Loaded;
    emit readFileFinished();
    prompt().information(runHooks().dialogParent(), boxTitle, tr("Data read from file\n    successful!"));
    setFileTitle(QFileInfo(fileName).fileName());
    return lastReadResult;
}

void zr733_controller_class::fillFromChecked(const QByteArray& image)
{
    std::memcpy(confData, image.constData(), img::imageSize);
}

bool zr733_controller_class::packModel()
{
    bool complete = true;
    if (actionTable.packActions(confData) != 0) {
        prompt().warning(runHooks().dialogParent(), tr("Warning!"),
                         tr("Too many actions!\nOnly the first 8190 actions fit into the configuration."));
        complete = false;
    }
    // packPrograms warns by itself when the steps do not fit.
    complete = programList.packPrograms(confData) == 0 && complete;
    return complete;
}

void zr733_controller_class::unpackModel()
{
    programList.unpackPrograms(confData);
    actionTable.unpackActions(confData);
}

ConfigReadResult zr733_controller_class::failedRead()
{
    // Nothing was taken from the file, so the model stands as it was; the
    // views are told all the same, as after every completed attempt.
    lastReadResult = ConfigReadResult::Failed;
    emit readFileFinished();
    prompt().critical(runHooks().dialogParent(), boxTitle, tr("Data read from file\n       failed!\n\nFile corrupted."));
    setFileTitle(QString());
    return lastReadResult;
}

void zr733_controller_class::setFileTitle(const QString& shortName)
{
    // The title names the main configuration's file; a temporary object's
    // reads and writes leave it alone.
    if (!isPrimary())
        return;
    runHooks().setWindowTitle(shortName.isEmpty() ? tr("Orvanta733") : tr("Orvanta733") + QStringLiteral(" - ")
                                                                           + shortName);
}
