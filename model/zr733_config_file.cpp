// Saving the configuration to a file and opening one: the current format's
// frame (header, record, compressed image, text part). Nothing of a file is
// used before all of it has been checked, and a save replaces the old file
// only once the new one is complete.

#include "zr733_controller_class.h"

#include "model/clear_flags.h"
#include "model/config_file_format.h"
#include "model/config_file_header.h"
#include "model/config_file_oldstyle.h"
#include "model/config_text_reader.h"
#include "model/config_text_writer.h"
#include "seams/pacer.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"

#include "visual/project/v_project.h"
#include "xml/text_decoding.h"
#include "xml/xml_doc.h"
#include "xml/xml_node.h"
#include "xml/xml_report.h"
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSemaphore>
#include <QStringEncoder>
#include <QTextStream>
#include <QThreadPool>

#include <memory>

namespace {

const QString boxTitle = QStringLiteral("Orvanta733");

// Why a configuration file did not open: the common reasons in the
// interface's words, any other in the system's own. Asked once the open has
// failed, it looks at what stood in the way then.
QString openFailure(const QFile& file)
{
    const QString notFound = zr733_controller_class::tr("File not found");
    // An empty name (a copy source's field left blank) names nothing.
    if (file.fileName().isEmpty())
        return notFound;
    const QFileInfo info(file.fileName());
    if (info.isDir())
        return zr733_controller_class::tr("This is a folder, not a file");
    if (info.exists())
        return info.isReadable() ? file.errorString() : zr733_controller_class::tr("No permission to read the file");
#ifdef Q_OS_UNIX
    // A name that cannot be seen may lie in a folder that may not be looked
    // into; the nearest folder above it that can be seen tells which. Each
    // step goes one folder up, and a step that gets no higher ends the walk.
    QFileInfo folder(info.absolutePath());
    while (!folder.exists() && !folder.isRoot()) {
        const QString up = folder.absolutePath();
        if (up.isEmpty() || up == folder.absoluteFilePath())
            break;
        folder = QFileInfo(up);
    }
    if (folder.exists() && folder.isDir() && !folder.isExecutable())
        return zr733_controller_class::tr("No permission to read the file");
#endif
    return notFound;
}

} // namespace

bool zr733_controller_class::write_confDataToFile(QString fileName, bool oldstyle)
{
    const int headerLength = writeFileHeader(nullptr, oldstyle);
    if (oldstyle) {
        const auto answer = prompt().box(Prompt::Question, runHooks().dialogParent(), tr("Old-style file format!"),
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
    if (ok) {
        // The user's file is touched only by the one commit at the end: the
        // new one is written beside it and takes its place once complete.
        QByteArray header(headerLength, '\0');
        writeFileHeader(header.data(), oldstyle);
        QSaveFile file(fileName);
        // The file's parts in order: what is compressed, then the text part.
        QByteArray fixed;
        QByteArray text;
        if (oldstyle) {
            // Image and fixed description fields in one compressed block; no
            // text part, so the other descriptions stay behind.
            fixed = cfgfile::buildOldStyleFile(header, cfgfile::oldDataBlock(*this));
            ok = !fixed.isEmpty() && file.open(QIODevice::WriteOnly);
        } else {
            // The image compresses on a pool thread while the text part is
            // written and checked and the new file made here, so that a save
            // costs little more than the compression alone. Nothing writes
            // the image meanwhile, and no box is shown before the compression
            // has ended.
            QSemaphore compressed;
            QThreadPool::globalInstance()->start([this, &header, &fixed, &compressed] {
                fixed = cfgfile::buildFixedPart(confData, header);
                compressed.release();
            });
            config_text_reader check;
            const bool textOk = buildTextPart(text, check);
            const bool opened = textOk && file.open(QIODevice::WriteOnly);
            compressed.acquire();
            if (!textOk && check.document())
                reportXmlErrors(*check.document(), fileName, runHooks().dialogParent());
            ok = opened && !fixed.isEmpty();
        }
        // Written as two pieces: a full show's two megabytes are not copied
        // once more to join them. A file left uncommitted is discarded.
        ok = ok && file.write(fixed) == fixed.size() && file.write(text) == text.size() && file.commit();
    }

    const QString shortName = QFileInfo(fileName).fileName();
    if (ok) {
        // Either format: an old-style file loses what the user, asked
        // above, agreed to lose.
        takeBaseline();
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
    // A file never opened is not called damaged: the box names it and what
    // kept it shut, so that nobody looks for damage in a sound show. One
    // that opens but reads short stays "corrupted", as a damaged one.
    if (!file.open(QIODevice::ReadOnly))
        return failedRead(tr("Data read from file\n       failed!\n\n%1:\n\"%2\"").arg(openFailure(file), fileName));
    bytes.resize(qsizetype(cfgfile::readLimit));
    const qint64 n = file.read(bytes.data(), cfgfile::readLimit);
    bytes.resize(n > 0 && file.error() == QFileDevice::NoError ? qsizetype(n) : 0);
    if (bytes.size() < 2)
        return failedRead();

    switch (cfgfile::recognise(bytes)) {
    case cfgfile::Format::Current:
        break;
    case cfgfile::Format::Oldest:
        prompt().warning(runHooks().dialogParent(), tr("Older version!"),
            tr("The file contains previous version of configuration!\nTo convert it into current "
               "format try get\na converting program from YVO website!"));
        lastReadResult = ConfigReadResult::Refused;
        return lastReadResult;
    case cfgfile::Format::OldStyle:
        return readOldStyle(bytes, fileName);
    case cfgfile::Format::Unknown:
        return failedRead();
    }

    cfgfile::CheckedImage checked;
    const cfgfile::Check located = cfgfile::locateRecord(bytes, checked);
    if (located == cfgfile::Check::Misaligned) {
        prompt().warning(runHooks().dialogParent(), tr("Invalid file!"),
            tr("This file is not a valid project description file:\n\"%1\"").arg(fileName));
        lastReadResult = ConfigReadResult::Refused;
        return lastReadResult;
    }
    if (located != cfgfile::Check::Ok)
        return failedRead();

    // The image is checked and uncompressed beside the configuration, which
    // changes only once the whole file has proved sound.
    const char* packed = bytes.constData() + checked.record.dataOffset;
    const qint64 packedSize = checked.record.imageBytes;
    const std::unique_ptr<u8[], void (*)(u8*)> image { newImageBlock(), freeImageBlock };
    if (cfgfile::checksum(packed, packedSize) != checked.record.checksum || !image
        || !cfgfile::uncompressImageInto(packed, packedSize, image.get()))
        return failedRead();

    // The text part comes from the file itself, decoded as a whole: UTF-8,
    // or the 8-bit code page of a show saved elsewhere. The bytes read hold
    // it whole unless the file is longer than a file can be (and far below
    // the text part's own limit); then it is read on from the file, within
    // the text part's limit. One far larger than any the format holds
    // refuses the whole file before anything changes.
    config_text_reader text;
    config_text_reader::Status textStatus = config_text_reader::Status::Empty;
    if (qint64(checked.record.textOffset) < bytes.size() && bytes.size() < cfgfile::readLimit) {
        textStatus = text.read(decodeText(QByteArrayView(bytes).sliced(checked.record.textOffset)));
    } else if (qint64(checked.record.textOffset) < file.size() && file.seek(checked.record.textOffset)) {
        QString decoded;
        if (!readDecodedText(file, config_text_reader::maxBytes, &decoded)) {
            reportOversizedFile(fileName, config_text_reader::maxBytes, runHooks().dialogParent());
            lastReadResult = ConfigReadResult::Refused;
            return lastReadResult;
        }
        textStatus = text.read(decoded);
    }

    // A sound image loads even when the text part beside it has faults: the
    // report says what was wrong, and what read cleanly is kept.
    replaceConfiguration(image.get());
    unpackImage();
    text.applyDescriptions(*this);
    if (isPrimary()) {
        if (xml_node* settings = text.section(QStringLiteral("settings")))
            runHooks().readSettings(settings);
        if (text.project())
            applyVisualProject(text);
    }
    if (textStatus == config_text_reader::Status::Faulty)
        reportXmlErrors(*text.document(), fileName, runHooks().dialogParent());

    return finishRead(fileName);
}

ConfigReadResult zr733_controller_class::readOldStyle(QByteArray& bytes, const QString& fileName)
{
    // Checksum, end of header and the uncompressed block are all checked
    // before the configuration is cleared: a bad file changes nothing.
    QByteArray block;
    const bool ok = cfgfile::checkOldStyle(bytes, block);
    bytes.clear();
    if (!ok)
        return failedRead();
    replaceConfiguration(reinterpret_cast<const u8*>(block.constData()));
    cfgfile::loadOldDescriptions(*this, block);
    unpackImage();
    return finishRead(fileName);
}

void zr733_controller_class::unpackImage()
{
    // Settings the controller cannot take are brought into range.
    const u16 outCount = get16(confData, img::dmxOutCount);
    put16(confData, img::dmxOutCount, qBound<u16>(24, outCount, 512));
    const u16 mbft = get16(confData, img::mbftCode);
    put16(confData, img::mbftCode, mbft == 0xFFFF ? 10 : qMin<u16>(mbft, 90));
    unpackModel();
}

ConfigReadResult zr733_controller_class::finishRead(const QString& fileName)
{
    lastReadResult = ConfigReadResult::Loaded;
    emit readFileFinished();
    // After the pages took the file in: whatever they made of it is the file.
    takeBaseline();
    prompt().information(runHooks().dialogParent(), boxTitle, tr("Data read from file\n    successful!"));
    reportChainCorrections(chainCorrections);
    // What the file's fixtures lack is told after the read's own outcome.
    if (isPrimary() && vis_project)
        vis_project->checkComplete();
    setFileTitle(QFileInfo(fileName).fileName());
    return lastReadResult;
}

void zr733_controller_class::replaceConfiguration(const u8* image)
{
    // Everything the file does not carry starts from its cleared state. The
    // image comes whole from the file, and unpackImage derives the model from
    // it: clearing them first would be undone at once.
    clearBesideImage(clrAll);
    std::memcpy(confData, image, img::imageSize);
}

config_text_visual zr733_controller_class::textVisual() const
{
    // The visual project and the page's field belong to the run: only its
    // own configuration carries them.
    config_text_visual visual;
    if (isPrimary()) {
        visual.field = runHooks().projectField();
        if (vis_project) {
            visual.projectDesc = vis_project->projectDesc;
            visual.groups = vis_project->writeGroups();
        }
    }
    if (visual.groups.isEmpty())
        visual.groups = QStringLiteral(" <groups>\n  <group name=\"default\">\n  </group>\n </groups>\n");
    return visual;
}

bool zr733_controller_class::buildTextPart(QByteArray& bytes, config_text_reader& check)
{
    QString text;
    {
        QTextStream out(&text, QIODevice::WriteOnly);
        writeConfigText(out, *this, pacer().currentDateTime(), textVisual());
        out.flush();
        if (out.status() != QTextStream::Ok)
            return false;
    }
    // What cannot be read back is not saved: a name in the visual project
    // that breaks the syntax would make the whole file unreadable.
    if (check.read(text) != config_text_reader::Status::Valid)
        return false;
    // Written in the system's encoding.
    QStringEncoder encode(QStringConverter::System);
    bytes += encode(text);
    return true;
}

void zr733_controller_class::applyVisualProject(config_text_reader& text)
{
    // The project keeps the sections: taken out of the document, which goes
    // when the read ends, rather than copied.
    std::unique_ptr<xml_node> devices = text.takeSection(QStringLiteral("devices"));
    std::unique_ptr<xml_node> groups = text.takeSection(QStringLiteral("groups"));
    xml_node* shownDevices = devices.get();
    xml_node* shownGroups = groups.get();
    if (vis_project) {
        v_project& p = *vis_project;
        p.resetProjectDesc();
        if (std::unique_ptr<xml_node> library = text.takeSection(QStringLiteral("library")))
            p.projectDesc->adoptChild(std::move(library));
        if (!p.extLibrary) {
            p.activeLibrary = p.projectLibrary();
            p.buildHierarchy();
        }
        if (devices)
            shownDevices = p.projectDesc->adoptChild(std::move(devices));
        p.readDevices();
    }
    runHooks().setProjectField(shownDevices);
    if (vis_project) {
        if (groups)
            shownGroups = vis_project->projectDesc->adoptChild(std::move(groups));
        vis_project->readGroups();
    }
    runHooks().setProjectField(shownGroups);
    // Last: the calls above with null reset the page.
    if (xml_node* field = text.section(QStringLiteral("field"))) {
        xml_node plain(*field);
        // Kept with the project too: a main window built later shows it.
        if (vis_project)
            vis_project->keepField(&plain);
        runHooks().setProjectField(&plain);
    }
}

QList<QString> zr733_controller_class::allDescriptions() const
{
    QList<QString> all;
    all.reserve(qsizetype(sceneDesc.size() + maskDesc.size() + programDesc.size() + eventDesc.size()
        + stateDesc.size() + inputDesc.size() + rcKeyDesc.size() + panelDesc.size()));
    const auto add = [&all](const auto& texts) {
        for (const QString& t : texts)
            all.append(t);
    };
    add(sceneDesc);
    add(maskDesc);
    add(programDesc);
    add(eventDesc);
    add(stateDesc);
    add(inputDesc);
    add(rcKeyDesc);
    add(panelDesc);
    return all;
}

void zr733_controller_class::packedImage(u8* image) const
{
    std::memcpy(image, confData, img::imageSize);
    actionTable.packActions(image);
    programList.packPrograms(image, false);
    storeTimers(image);
    storeCouplingTables(image);
    // The DMX input page allows the control channel whenever it is made,
    // which may be after the baseline was taken: that is no change of the
    // user's, who cannot take the control channel's permission away.
    allowControlChannel(image);
}

void zr733_controller_class::takeBaseline()
{
    // Temporary configurations are never saved or left: they keep none.
    if (isPrimary())
        baseline.take(*this);
}

void zr733_controller_class::takeImageBaseline()
{
    if (isPrimary())
        baseline.takeImage(*this);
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
    packTimers();
    writeCouplingTables();
    return complete;
}

void zr733_controller_class::unpackModel()
{
    programList.unpackPrograms(confData);
    actionTable.unpackActions(confData);
    unpackTimers();
    readCouplingTables();
    rebuildSequenceLists();
    // What is saved or sent next must be consistent, whatever the program
    // editor shows.
    chainCorrections = program_chain::correctChains(confData, startedDelays);
}

void zr733_controller_class::reportChainCorrections(const QList<program_chain::correction>& corrections) const
{
    if (!isPrimary())
        return;
    // The program editor's own texts: the same correction it makes when a
    // chained delay is chosen there.
    for (const program_chain::correction& c : corrections)
        prompt().information(runHooks().dialogParent(),
            QCoreApplication::translate("aprogram_settings_widget", "Delay already in use!"),
            QCoreApplication::translate("aprogram_settings_widget", "Delay #%1 is blocked by sequence!\nCorrected!")
                .arg(c.delay + 1));
}

ConfigReadResult zr733_controller_class::failedRead()
{
    return failedRead(tr("Data read from file\n       failed!\n\nFile corrupted."));
}

ConfigReadResult zr733_controller_class::failedRead(const QString& text)
{
    // Nothing was taken from the file, so the model stands as it was; the
    // views are told all the same, as after every completed attempt.
    lastReadResult = ConfigReadResult::Failed;
    emit readFileFinished();
    prompt().critical(runHooks().dialogParent(), boxTitle, text);
    setFileTitle(QString());
    return lastReadResult;
}

void zr733_controller_class::setFileTitle(const QString& shortName)
{
    // The title names the main configuration's file; a temporary object's
    // reads and writes leave it alone.
    if (!isPrimary())
        return;
    titleFile = shortName;
    runHooks().setWindowTitle(windowTitleText());
}

QString zr733_controller_class::windowTitleText() const
{
    return titleFile.isEmpty() ? tr("Orvanta733") : tr("Orvanta733") + QStringLiteral(" - ") + titleFile;
}
