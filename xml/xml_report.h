#pragma once
// The error report of the readers of configuration files, fixtures
// libraries, visual projects and remote-control settings: the tree as far as
// it was read, with its "@error" markers, goes to "xml_report.log" in the
// working directory, and the user is told through the prompt. GUI thread.

#include <QString>
#include <QtGlobal>

class QWidget;
class xml_node;

// The report file's name, in the working directory.
QString xmlReportFileName();

// The report is cut there (with a line saying so): its first megabytes show
// the faults of any real file, and a hostile one cannot fill the disk.
constexpr qint64 xmlReportMaxBytes = 4 << 20;

// Writes the report (replacing an earlier one) and shows the warning "Errors
// occured!" naming `path`; the box is shown even when the log cannot be
// written. Returns whether the log was written.
bool reportXmlErrors(const xml_node& root, const QString& path, QWidget* parent);

// Tells the user that the file at `path` was not read because it is larger
// than its reader's bound, `limitBytes` (a whole number of megabytes).
void reportOversizedFile(const QString& path, qint64 limitBytes, QWidget* parent);
