// libFuzzer target: the sunrise and sunset sheet import on arbitrary bytes.

#include "tests/fuzz/checks/sun_table_check.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

// Checks each input on one controller kept for the whole run, and aborts on a fault so that
// libFuzzer saves the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_sun_table";
    static char* argv[] = { name, nullptr };
    static QApplication app(argc, argv);
    static zr733_controller_class controller;
    // A deep copy taken before the first import: the check compares the image with it and restores
    // the table from it.
    static const QByteArray before(reinterpret_cast<const char*>(controller.confData), img::imageSize);

    const QString fault = checkSunTableInput(controller, before, QStringLiteral("sheet.csv"),
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "sun_table: %s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
