#include "launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <cstdlib>
#include <cstring>

namespace {

// Windows: the command interpreter's "start" hands the page to the browser
// registered for it. Elsewhere: the desktop's own URL opener. Neither waits.
class DesktopLauncher final : public Launcher
{
public:
    void openPage(const QString& address) override
    {
#ifdef Q_OS_WIN
        const interpreter_command c = interpreterCommand(std::getenv("ComSpec"), std::getenv("OS"), address);
        if (!c.program.isEmpty())
            QProcess::startDetached(c.program, c.arguments);
#else
        QDesktopServices::openUrl(QUrl(address));
#endif
    }
};

Launcher* installedLauncher = nullptr;

} // namespace

Launcher& launcher()
{
    static DesktopLauncher real;
    return installedLauncher ? *installedLauncher : real;
}

void setLauncher(Launcher* l) { installedLauncher = l; }

interpreter_command interpreterCommand(const char* comSpec, const char* os, const QString& address)
{
    if (!comSpec)
        return {};
    // Looks at no more than one byte past the limit: an overlong value is
    // refused whole, never cut to a path that names some other program.
    const size_t length = strnlen(comSpec, interpreterPathMax + 1);
    if (length == 0 || length > size_t(interpreterPathMax))
        return {};
    interpreter_command c;
    c.program = QString::fromLocal8Bit(comSpec, qsizetype(length));
    if (os)
        c.arguments << QStringLiteral("/c");
    c.arguments << QStringLiteral("start") << address;
    return c;
}
