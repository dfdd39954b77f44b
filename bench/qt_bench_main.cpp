// The entry of every benchmark: an application object first (offscreen, so
// no display is needed, unless QT_QPA_PLATFORM names another platform, e.g.
// xcb under Xvfb), since the code measured uses Qt's event machinery and may
// build widgets; then Google Benchmark's own run. A widget's update is
// painted on the next turn of the event loop, not after Qt's usual few idle
// milliseconds, so that the pages' figures hold their paint and not a wait.

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
