// A full configuration send and a full read against the in-process simulated
// controller through the real USB transport. The 100 ms status-poll pauses
// are counted on the virtual clock instead of waited, so the time measured is
// our own work (packing, packets, checks, copies) plus the simulator's.

#include "link/protocol/controller_protocol.h"
#include "sim/sim_config_memory.h"
#include "tests/link/link_fixture.h"

#include <benchmark/benchmark.h>

namespace {

// A show with levels everywhere, so that no packet is all zeros.
void fillShow(zr733_controller_class* c)
{
    for (u32 i = img::sceneLevels; i < img::sceneRecs; ++i)
        c->confData[i] = u8(i * 7);
    for (int p = 0; p < 64; ++p)
        c->programList.setStepCount(unsigned(p), 20);
    for (int e = 0; e < 2000; ++e)
        c->actionTable.appendAction(evVirtual + e % 1024);
}

struct Counts
{
    int statusReads;
    qint64 sleeps;
    qint64 virtualMs;
};

Counts countsOf(LinkFixture& f, SimController* s) { return { s->statusReads, f.clock.sleeps.load(), f.clock.nowMs() }; }

void report(benchmark::State& state, const Counts& a, const Counts& b, qint64 bytes)
{
    const double n = double(state.iterations());
    state.counters["status_polls"] = double(b.statusReads - a.statusReads) / n;
    state.counters["poll_pauses"] = double(b.sleeps - a.sleeps) / n;
    state.counters["virtual_ms"] = double(b.virtualMs - a.virtualMs) / n;
    state.counters["bulk_bytes"] = double(bytes) / n;
}

} // namespace

static void fullSend(benchmark::State& state)
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    fillShow(o);
    o->setConnection(true);
    const Counts before = countsOf(f, s);
    qint64 bytes = 0;
    for (auto _ : state) {
        s->configMemory().written.clear();
        o->send_alldata();
        for (const SimConfigMemory::Block& b : s->configMemory().written)
            bytes += b.bytes;
        if (s->configMemory().written.size() != 39 || !o->isConnected())
            state.SkipWithError("the send failed");
        f.prompts.clear();
    }
    report(state, before, countsOf(f, s), bytes);
}
BENCHMARK(fullSend)->Unit(benchmark::kMillisecond);

static void fullRead(benchmark::State& state)
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* reader = f.object();
    reader->setConnection(true);
    // The controller holds a full show, sent by another run of the program.
    {
        zr733_controller_class writer;
        fillShow(&writer);
        s->configMemory().bytes() = QByteArray(reinterpret_cast<const char*>(writer.confData), int(img::imageSize));
    }
    const Counts before = countsOf(f, s);
    qint64 bytes = 0;
    for (auto _ : state) {
        s->configMemory().served.clear();
        reader->read_alldata();
        for (const SimConfigMemory::Block& b : s->configMemory().served)
            bytes += b.bytes;
        if (s->configMemory().served.size() != 34 || !reader->isConnected())
            state.SkipWithError("the read failed");
        f.prompts.clear();
    }
    report(state, before, countsOf(f, s), bytes);
}
BENCHMARK(fullRead)->Unit(benchmark::kMillisecond);
