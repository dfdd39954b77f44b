// Building and checking one 64 KB configuration packet, as a send or a read
// does for each of its 31 large blocks.

#include "link/protocol/bulk_packet_rec.h"
#include "model/zr733_controller_class.h"

#include <benchmark/benchmark.h>
#include <vector>

static void buildPacket64k(benchmark::State& state)
{
    std::vector<u8> payload(65536, 0x5A);
    bulk_packet_rec p;
    p.command = 20;
    // The payload size less one: 65536 - 1 = 0xFFFF.
    p.lengthMinusOne = 0xFFFF;
    p.address = 0x62010000;
    // Points into the vector, which must outlive every use of the packet and not be resized
    // meanwhile.
    p.payload = payload.data();
    int bytes = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zr733_controller_class::bulkPacketBuild(&p, &bytes));
        benchmark::ClobberMemory();
    }
    // Each packet counts as its 65536 payload bytes plus 12 more; the total lets the library
    // report bytes per second.
    state.SetBytesProcessed(state.iterations() * 65548);
}
BENCHMARK(buildPacket64k);

static void verifyPacket64k(benchmark::State& state)
{
    std::vector<u8> payload(65536, 0xA5);
    bulk_packet_rec p;
    p.command = 20;
    p.lengthMinusOne = 0xFFFF;
    p.address = 0x62010000;
    p.payload = payload.data();
    int bytes = 0;
    // Built once before the timing starts, so that the loop measures only the check.
    zr733_controller_class::bulkPacketBuild(&p, &bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(zr733_controller_class::bulkPacketVerify(&p));
    state.SetBytesProcessed(state.iterations() * 65548);
}
BENCHMARK(verifyPacket64k);
