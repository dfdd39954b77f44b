// libFuzzer target: the DMX value sheet reader, both kinds, on arbitrary bytes.

#include "tests/fuzz/checks/dmx_sheet_check.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

namespace {
// The reader's debug lines about dropped rows would flood the fuzzer's output.
void quietDebug(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_dmx_sheet";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    static const QtMessageHandler previous = qInstallMessageHandler(quietDebug);
    Q_UNUSED(previous)
    static zr733_controller_class controller;

    const QString fault = checkDmxSheetInput(
        controller, QStringLiteral("sheet.dmx"), QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "dmx_sheet: %s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
