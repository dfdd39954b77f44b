// The entry of every benchmark: an application object first (offscreen, so
// no display is needed, unless QT_QPA_PLATFORM names another platform, e.g.
// xcb under Xvfb), since the code measured uses Qt's event machinery and may
// build widgets; then Google Benchmark's own run.

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
