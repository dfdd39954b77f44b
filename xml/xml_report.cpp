#include "xml/xml_report.h"

#include "seams/prompt.h"
#include "xml/xml_node.h"
#include "xml/xml_writer.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

QString xmlReportFileName() { return QStringLiteral("xml_report.log"); }

bool reportXmlErrors(const xml_node& root, const QString& path, QWidget* parent)
{
    bool written = false;
    QSaveFile log(xmlReportFileName());
    if (log.open(QIODevice::WriteOnly | QIODevice::Text)) {
        {
            QTextStream out(&log);
            out.setEncoding(QStringConverter::System);
            writeNode(out, xml_node(root, -1));
            out.flush();
        }
        written = log.commit();
    }
    prompt().box(Prompt::Warning, parent, QCoreApplication::translate("xml_report", "Errors occured!"),
        QCoreApplication::translate("xml_report", "Errors parsing file\n\"%1\" occured!\nRefer to \"xml_report.log\".")
            .arg(path),
        QMessageBox::Ok);
    return written;
}
