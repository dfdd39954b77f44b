/*
 * Writes a parsed tree to the log through a device that stops at a byte limit, then warns the user
 * whatever became of the log. The text stream must be flushed before the device is asked what it
 * dropped, and the log replaces an earlier one only at the commit, which a failed write prevents.
 */
#include "xml/xml_report.h"

#include "seams/prompt.h"
#include "xml/xml_node.h"
#include "xml/xml_writer.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

namespace {

// Passes writes on to the log until it holds `cap` bytes and drops the
// rest, so that the report of a huge document neither fills the disk nor
// is built whole in memory first.
class capped_device : public QIODevice
{
public:
    capped_device(QIODevice& target, qint64 cap)
        : out(target)
        , room(cap)
    {
        open(QIODevice::WriteOnly);
    }
    bool cut() const { return dropped; }
    bool failed() const { return broken; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Claims the full length even for bytes it drops, so the text stream sees no error. With 10
    // bytes of room, a write of 15 passes on 10 and sets `dropped`; later ones pass on nothing.
    qint64 writeData(const char* data, qint64 length) override
    {
        const qint64 n = qMin(length, room);
        if (n > 0) {
            if (out.write(data, n) != n)
                broken = true;
            room -= n;
        }
        dropped = dropped || n < length;
        return length;
    }

private:
    QIODevice& out;
    qint64 room;
    bool dropped = false;
    bool broken = false;
};

} // namespace

QString xmlReportFileName() { return QStringLiteral("xml_report.log"); }

bool reportXmlErrors(const xml_node& root, const QString& path, QWidget* parent)
{
    bool written = false;
    QSaveFile log(xmlReportFileName());
    if (log.open(QIODevice::WriteOnly | QIODevice::Text)) {
        capped_device capped(log, xmlReportMaxBytes);
        {
            QTextStream out(&capped);
            out.setEncoding(QStringConverter::System);
            writeNode(out, xml_node(root, -1));
            out.flush();
        }
        // Goes straight to the log, since the capped device has no room left by now.
        if (capped.cut())
            log.write(QByteArrayLiteral("\n... the rest of the tree is left out of this report.\n"));
        // Without the commit the new text is discarded and an earlier report stays.
        written = !capped.failed() && log.commit();
    }
    prompt().box(Prompt::Warning, parent, QCoreApplication::translate("xml_report", "Errors occured!"),
        QCoreApplication::translate("xml_report", "Errors parsing file\n\"%1\" occured!\nRefer to \"xml_report.log\".")
            .arg(path),
        QMessageBox::Ok);
    return written;
}

void reportOversizedFile(const QString& path, qint64 limitBytes, QWidget* parent)
{
    // The shift turns bytes into megabytes: 4194304 gives 4.
    prompt().box(Prompt::Warning, parent, QCoreApplication::translate("xml_report", "File too large!"),
        QCoreApplication::translate("xml_report", "The file\n\"%1\"\nis larger than %2 MB, more than any such file can hold.\nNothing was read.")
            .arg(path)
            .arg(limitBytes >> 20),
        QMessageBox::Ok);
}
