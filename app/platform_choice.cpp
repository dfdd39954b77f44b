#include "app/platform_choice.h"

QByteArray chosenPlatform(const QProcessEnvironment& environment, const QStringList& arguments)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    // Qt reads "--platform" as "-platform" too.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform"))
            return {};
    if (environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    if (environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return QByteArrayLiteral("xcb");
    return QByteArrayLiteral("xcb;wayland");
}

platform_arguments::platform_arguments(int argc, char** argv, const QProcessEnvironment& environment)
{
    QStringList given;
    for (int i = 0; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    chosen = chosenPlatform(environment, given);
    for (int i = 0; i < argc; ++i) {
        pointers << argv[i];
        if (i == 0 && !chosen.isEmpty())
            pointers << option.data() << chosen.data();
    }
    count = int(pointers.size());
    // Qt, like C, expects the list to end in a null pointer.
    pointers << nullptr;
}
