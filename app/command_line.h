#pragma once
// The program's command line: "-c file" reads a configuration file, "-l file"
// names the fixtures library, "-p file" the old-style visual project. Only
// the second character of an option counts, in either case.

#include <QList>
#include <QString>
#include <QStringList>

struct command_option
{
    char letter = 0; // 'c', 'l' or 'p'
    QString value;
};

// Scans the arguments from the second one on (the first is the program).
// An argument without a leading "-" is skipped; an unknown option goes to
// the debug output as "Bad parameter : <argument>"; an option whose value
// would be past the last argument ends the scan. Options come back in
// command-line order, repeats included.
QList<command_option> scanCommandLine(const QStringList& arguments);
