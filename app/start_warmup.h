#pragma once
// Work the first window would otherwise wait for on the GUI thread, begun
// on a thread of its own as the program starts: fontconfig's configuration
// and caches, read when the first text is measured, and the list of image
// plugins that the first icon asks for. Owned by main(); joined when it goes.

#include <thread>

class start_warmup
{
public:
    // Begins the font part; called before the application object exists.
    start_warmup();
    ~start_warmup();
    start_warmup(const start_warmup&) = delete;
    start_warmup& operator=(const start_warmup&) = delete;
    // Begins the image part, which needs the application's plugin paths.
    void afterApplication();
    // Waits for both parts; before the application object goes.
    void wait();

private:
    std::thread fonts;
    std::thread images;
};
