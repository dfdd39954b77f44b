/*
 * Settles a typed save name and its format: "a.cfg" stays and is old style, "a.CFG" becomes
 * "a.CFG.cfg733".
 */
#include "config_file_choice.h"

config_file_choice config_file_choice::fromAnswer(const QString& answer)
{
    config_file_choice c;
    c.fileName = answer;
    if (answer.endsWith(QLatin1String(".cfg"))) {
        c.oldstyle = true;
        return c;
    }
    if (!answer.endsWith(QLatin1String(".zrg")) && !answer.endsWith(QLatin1String(".cfg733")))
        c.fileName += QLatin1String(".cfg733");
    return c;
}
