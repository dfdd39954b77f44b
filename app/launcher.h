#pragma once
// The road from the program to the desktop: opens a web page in the user's
// browser without waiting for it and without any message. Tests install a
// recording fake so that no browser is ever started. GUI thread only.

#include <QString>
#include <QStringList>

class Launcher
{
public:
    virtual ~Launcher() = default;
    // Starts the browser on `address`; whether it started is not reported.
    virtual void openPage(const QString& address) = 0;
};

// The launcher in force: the one installed by setLauncher, else the real one.
Launcher& launcher();
// Installs a launcher (not owned); null goes back to the real one.
void setLauncher(Launcher* l);

// What the command interpreter is started with to open a page on Windows.
// An empty program means nothing is started.
struct interpreter_command
{
    QString program;
    QStringList arguments;
};

// The longest interpreter path taken from the environment.
inline constexpr int interpreterPathMax = 115;

// Builds the start of the interpreter named by the "ComSpec" value
// `comSpec` (null when unset): with "/c start address" when `os` (the "OS"
// value) is set, with "start address" otherwise. A missing, empty or
// overlong path starts nothing; the path is measured before it is taken.
interpreter_command interpreterCommand(const char* comSpec, const char* os, const QString& address);
