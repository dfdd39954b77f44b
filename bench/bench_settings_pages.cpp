// The descriptions browser and the clock settings page: building them, and
// the descriptions browser's slowest steps at full size, choosing the
// scenes (3072 rows) and filling them again, as a tab change does.

#include "editors/settings/asettings_clock_widget.h"
#include "editors/settings/asettings_descs_widget.h"
#include "model/zr733_controller_class.h"

#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

struct Configuration
{
    zr733_controller_class o;
    Configuration()
    {
        zr733_controller = &o;
        for (size_t i = 0; i < o.sceneDesc.size(); ++i)
            o.sceneDesc[i] = QStringLiteral("Scene %1, front wash and back light").arg(i + 1);
    }
    ~Configuration() { zr733_controller = nullptr; }
};

void BM_DescriptionsBuild(benchmark::State& state)
{
    Configuration c;
    for (auto _ : state) {
        asettings_descs_widget page(nullptr);
        benchmark::DoNotOptimize(&page);
    }
}
BENCHMARK(BM_DescriptionsBuild)->Unit(benchmark::kMillisecond);

void BM_DescriptionsChooseScenes(benchmark::State& state)
{
    Configuration c;
    asettings_descs_widget page(nullptr);
    for (auto _ : state) {
        page.categoryCombo->setCurrentIndex(4);
        state.PauseTiming();
        page.categoryCombo->setCurrentIndex(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DescriptionsChooseScenes)->Unit(benchmark::kMillisecond);

void BM_DescriptionsFillScenes(benchmark::State& state)
{
    Configuration c;
    asettings_descs_widget page(nullptr);
    page.categoryCombo->setCurrentIndex(4);
    for (auto _ : state)
        page.fillTable();
}
BENCHMARK(BM_DescriptionsFillScenes)->Unit(benchmark::kMillisecond);

void BM_ClockPageBuildAndRefresh(benchmark::State& state)
{
    Configuration c;
    for (auto _ : state) {
        asettings_clock_widget page(nullptr);
        page.refreshPage();
    }
}
BENCHMARK(BM_ClockPageBuildAndRefresh)->Unit(benchmark::kMillisecond);

} // namespace
