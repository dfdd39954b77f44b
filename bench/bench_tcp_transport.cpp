// The TCP transport over loopback against the simulator's TCP server: one
// status read (the protocol's most frequent request), and one 64 KB
// configuration packet written and read, as a send or a read does 31 times.

#include "link/protocol/controller_protocol.h"
#include "link/tcp/t_thread_tcp_device.h"
#include "sim/sim_controller.h"
#include "sim/sim_tcp_server_thread.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {
// Times a client transport talking to a simulated controller in the same process. Link joins the
// two ends in its constructor, and each benchmark builds one before its loop, so connecting is not
// measured. The bulk benchmarks also prepare the simulator in every iteration, under the server's
// mutex, before starting the transfer.
struct Link
{
    // Declaration order matters: the server is built on a pointer to sim, and destruction runs in
    // reverse, so sim outlives both the server and the transport.
    SimController sim;
    SimTcpServerThread server { SimTcpServer::deviceFor(&sim) };
    t_threadTcpDevice transport;
    bool ok = false;

    Link()
    {
        if (!server.listen())
            return;
        transport.setHandshakePort(server.handshakePort());
        // ok stays false when listen fails or connect returns anything but 733.
        ok = transport.connect(QStringLiteral("127.0.0.1")) == 733;
    }
};
} // namespace

static void statusRead(benchmark::State& state)
{
    Link link;
    if (!link.ok) {
        state.SkipWithError("no link");
        return;
    }
    char status[8];
    for (auto _ : state)
        if (link.transport.controlRead(reqStatus, 0, 0, status, 8) != 8)
            state.SkipWithError("status read failed");
}
BENCHMARK(statusRead);

static void bulkWrite64k(benchmark::State& state)
{
    Link link;
    if (!link.ok) {
        state.SkipWithError("no link");
        return;
    }
    const QByteArray packet(65548, '\x5A');
    for (auto _ : state) {
        {
            // The guard ends with this block, so the mutex is not held during the transfer.
            QMutexLocker guard(&link.server.server()->mutex());
            link.sim.expectBulkOut([](const QByteArray& p) { return int(p.size()); });
        }
        if (link.transport.bulkWrite(packet.constData(), int(packet.size())) != packet.size())
            state.SkipWithError("bulk write failed");
        // The packet has arrived once the next request is answered.
        char status[8];
        link.transport.controlRead(reqStatus, 0, 0, status, 8);
    }
    state.SetBytesProcessed(state.iterations() * 65548);
}
BENCHMARK(bulkWrite64k);

static void bulkRead64k(benchmark::State& state)
{
    Link link;
    if (!link.ok) {
        state.SkipWithError("no link");
        return;
    }
    const QByteArray packet(65548, '\xA5');
    QByteArray buffer(65548, '\0');
    for (auto _ : state) {
        {
            // Each iteration queues one packet of 65548 bytes, the buffer's size, for the read to
            // fetch whole.
            QMutexLocker guard(&link.server.server()->mutex());
            link.sim.queueBulkIn(packet);
        }
        if (link.transport.bulkRead(buffer.data(), int(buffer.size())) != buffer.size())
            state.SkipWithError("bulk read failed");
    }
    state.SetBytesProcessed(state.iterations() * 65548);
}
BENCHMARK(bulkRead64k);
