#include "app/start_warmup.h"

#include <QImageReader>

#include <dlfcn.h>

namespace {
// fontconfig is Qt's own font library here; it is reached through the
// library Qt already loaded, so the program needs no link to it. Loading
// its configuration twice at once is safe: the second result is dropped.
void loadFontConfiguration()
{
    void* library = dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(dlsym(library, "FcInit")))
        init();
    dlclose(library);
}
} // namespace

start_warmup::start_warmup()
    : fonts(loadFontConfiguration)
{
}

start_warmup::~start_warmup() { wait(); }

void start_warmup::wait()
{
    if (fonts.joinable())
        fonts.join();
    if (images.joinable())
        images.join();
}

void start_warmup::afterApplication()
{
    images = std::thread([] { QImageReader::supportedImageFormats(); });
}
