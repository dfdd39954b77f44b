// libFuzzer target: the visual project's sections and the fixtures library
// reader on arbitrary text.

#include "tests/fuzz/checks/visual_project_check.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_visual_project";
    static char* argv[] = { name, nullptr };
    static QApplication app(argc, argv);
    static v_project project;

    const QString fault = checkVisualProjectInput(
        project, QStringLiteral("library.fxl"), QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "visual_project: %s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
