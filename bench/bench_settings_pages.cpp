// Cost of the controller settings pages at their largest: building each
// page, its refresh from a full configuration, and its slowest single edit.

#include "editors/settings/asettings_ired_tab.h"
#include "editors/settings/rcu_settings_file.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The run's configuration object with every button used and described at
// full length, so that every description cell is elided.
class full_remote_control
{
public:
    full_remote_control()
    {
        zr733_controller = &c;
        c.rcAddress = 7;
        for (int k = 0; k < 64; ++k) {
            c.rcKeyCodes[k] = u8(k);
            c.rcKeyDesc[size_t(k)] = QStringLiteral("Button %1 ").arg(k).repeated(10).left(100);
        }
    }
    ~full_remote_control() { zr733_controller = nullptr; }
    FakePrompt fake;
    zr733_controller_class c;
};

void BM_RcPageBuild(benchmark::State& state)
{
    full_remote_control rc;
    for (auto _ : state) {
        asettings_ired_tab page;
        benchmark::DoNotOptimize(page.model.get());
    }
}
BENCHMARK(BM_RcPageBuild)->Unit(benchmark::kMillisecond);

void BM_RcPageRefresh(benchmark::State& state)
{
    full_remote_control rc;
    asettings_ired_tab page;
    for (auto _ : state)
        page.refreshPage();
}
BENCHMARK(BM_RcPageRefresh)->Unit(benchmark::kMillisecond);

// "Set" of the selected button: the store and the whole table redrawn.
void BM_RcSetCode(benchmark::State& state)
{
    full_remote_control rc;
    asettings_ired_tab page;
    page.table->setCurrentIndex(page.model->index(40, 0));
    for (auto _ : state)
        page.setCodeButton->click();
}
BENCHMARK(BM_RcSetCode)->Unit(benchmark::kMillisecond);

// A settings file with all 64 buttons written and read back.
void BM_RcuFileWriteRead(benchmark::State& state)
{
    full_remote_control rc;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.rcu"));
    rcu_settings settings;
    settings.address = rc.c.rcAddress;
    std::copy(std::begin(rc.c.rcKeyCodes), std::end(rc.c.rcKeyCodes), settings.codes.begin());
    settings.descriptions = rc.c.rcKeyDesc;
    for (auto _ : state) {
        writeRcuFile(path, settings);
        rcu_settings back;
        readRcuFile(path, back, nullptr);
        benchmark::DoNotOptimize(back.codes.data());
    }
}
BENCHMARK(BM_RcuFileWriteRead)->Unit(benchmark::kMillisecond);

} // namespace
