// libFuzzer target: the configuration file reader (current and old style) on
// arbitrary bytes.

#include "tests/fuzz/checks/config_file_check.h"
#include "visual/project/v_project.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// A configuration with something in it, so that a change shows.
std::unique_ptr<zr733_controller_class> freshConfiguration()
{
    auto c = std::make_unique<zr733_controller_class>();
    c->sceneDesc[0] = QStringLiteral("before");
    c->eventDesc[4700] = QStringLiteral("sequence");
    c->confData[0x10000] = 0x42;
    // The run's own configuration, so that the settings and the visual
    // project sections of a file are taken too.
    zr733_controller = c.get();
    return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_config_file";
    static char* argv[] = { name, nullptr };
    static QApplication app(argc, argv);
    // The run's visual project, so that a file's sections reach its readers.
    static v_project project;
    vis_project = &project;
    static std::unique_ptr<zr733_controller_class> controller = freshConfiguration();
    static std::unique_ptr<ConfigSnapshot> before = std::make_unique<ConfigSnapshot>(*controller);

    // Each input as it stands, and with its checksum made to hold so that
    // the fuzzer reaches the image and the text part behind it.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QByteArray resealed = resealedConfigFile(bytes);
    for (const QByteArray& input : { bytes, resealed }) {
        bool loaded = false;
        const QString fault = checkConfigFileInput(*controller, *before, QStringLiteral("show.cfg733"), input, &loaded);
        if (!fault.isEmpty()) {
            std::fprintf(stderr, "config_file: %s\n", qPrintable(fault));
            std::abort();
        }
        if (loaded) {
            controller.reset();
            controller = freshConfiguration();
            before = std::make_unique<ConfigSnapshot>(*controller);
        }
        if (resealed == bytes)
            break;
    }
    return 0;
}
