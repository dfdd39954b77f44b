#pragma once
// One offscreen screen of the given size for the whole test program: called
// from the test's initMain, before the application starts the platform.
// Offscreen Qt knows no task bar: the whole screen is the part windows may
// use. It draws a frame of 2 pixels around every window. A second screen,
// where given, stands apart to the right of the first, at `secondLeft`: a
// window reaching past the first screen's edges stays on it.

#include <QByteArray>
#include <QFile>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

const int secondLeft = 4096;

inline void useOffscreenScreen(QSize size, QSize second = QSize())
{
    static QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(config));
    const auto screen = [](const char* name, int x, QSize s) {
        return QStringLiteral("{ \"name\": \"%1\", \"x\": %2, \"y\": 0, \"width\": %3, \"height\": %4, "
                              "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1 }")
            .arg(QString::fromLatin1(name))
            .arg(x)
            .arg(s.width())
            .arg(s.height());
    };
    QString screens = screen("laptop", 0, size);
    if (second.isValid())
        screens += QStringLiteral(", ") + screen("second", secondLeft, second);
    file.write((QStringLiteral("{ \"screens\": [ ") + screens + QStringLiteral(" ] }\n")).toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QFile::encodeName(config));
}
