/*
 * Walks the arguments once by index, pairing each accepted letter with its value.
 */
#include "command_line.h"

#include <QDebug>

QList<command_option> scanCommandLine(const QStringList& arguments)
{
    QList<command_option> options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (!arg.startsWith(QLatin1Char('-')))
            continue;
        // A lone "-" gives a null character, which matches no letter and is reported.
        const QChar letter = arg.size() > 1 ? arg.at(1).toLower() : QChar();
        if (letter == QLatin1Char('c') || letter == QLatin1Char('l') || letter == QLatin1Char('p')) {
            if (i + 1 >= arguments.size())
                break; // no value: nothing to do, and nothing follows
            // Stepping past the value keeps one that starts with "-" from being read as an option.
            options.append({char(letter.unicode()), arguments.at(++i)});
        } else {
            qDebug().noquote() << "Bad parameter :" << arg;
        }
    }
    return options;
}
