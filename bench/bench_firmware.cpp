// Descrambling one 64 KB firmware block, and a whole upgrade followed by a
// verification of all five blocks against the simulator (virtual clock, so
// only the program's and the simulator's own work is measured).

#include "link/protocol/upgrade_file.h"
#include "tests/link/link_fixture.h"
#include "tests/link/upgrade_file_writer.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void descrambleBlock64k(benchmark::State& state)
{
    const QByteArray stored = UpgradeFileWriter::scramble(UpgradeFileWriter::data(0x10000, 3));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            upgrade_file::descramble(reinterpret_cast<const u8*>(stored.constData()), 0x10000, 0x10000));
    state.SetBytesProcessed(state.iterations() * 0x10000);
}
BENCHMARK(descrambleBlock64k);

static void upgradeAndVerify(benchmark::State& state)
{
    QTemporaryDir dir;
    UpgradeFileWriter w;
    for (int i = 0; i < fw::blockCount; ++i)
        w.images[size_t(i)] = UpgradeFileWriter::data(fw::flashBlocks[i].size, quint32(i));
    w.text = "bench";
    const QString path = dir.filePath("bench.upg");
    w.save(path);
    LinkFixture f;
    f.add(serials::a);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    for (auto _ : state) {
        o->upgradeFirmware(path);
        o->verifyFirmware(path);
        if (f.prompts.texts() != QStringList { "Upgrade successful!", "Verification successful!" }) {
            state.SkipWithError("the upgrade or the verification failed");
            break;
        }
        f.prompts.clear();
    }
}
BENCHMARK(upgradeAndVerify)->Unit(benchmark::kMillisecond);
