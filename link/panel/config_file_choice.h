#pragma once
// The file a configuration is saved to, taken from the name the user typed
// in the save dialog, and whether it is written in the old-style format.

#include <QString>

struct config_file_choice
{
    QString fileName;
    bool oldstyle = false;

    // A name ending in ".cfg" is written old style; one ending neither in
    // ".zrg" nor in ".cfg733" gets ".cfg733". Endings are case-sensitive, as
    // the formats' readers expect them.
    static config_file_choice fromAnswer(const QString& answer);
};
