// libFuzzer target: the XML-like reader on arbitrary text.

#include "tests/fuzz/checks/xml_reader_check.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

// Each input is read into document trees of its own; a fault is printed and aborts the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Static because QCoreApplication keeps a reference to argc and needs argv for its whole life.
    static int argc = 1;
    static char name[] = "fuzz_xml_reader";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);

    const QString fault = checkXmlReaderInput(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "xml_reader: %s\n", qPrintable(fault));
        std::abort();
    }
    return 0;
}
