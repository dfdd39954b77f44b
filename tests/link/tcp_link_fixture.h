#pragma once
// A configuration object whose TCP transport reaches one simulated
// controller through the simulator's TCP server on a free loopback port.
// The server runs in a thread of its own, since the transport blocks in the
// test's thread; the virtual clock and scripted prompts as over USB. The
// server's ordering (a finished bulk write is taken before the control
// request after it) lets the protocol's polls run on the virtual clock.

#include "link/tcp/t_thread_tcp_device.h"
#include "model/zr733_controller_class.h"
#include "sim/sim_controller.h"
#include "sim/sim_tcp_server_thread.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/virtual_pacer.h"

#include <QMutexLocker>
#include <memory>

class TcpLinkFixture
{
public:
    // Short enough that a dead server fails a test quickly, long enough
    // for a loaded machine.
    static constexpr int shortWaitMs = 500;
    static constexpr int longWaitMs = 2000;

    explicit TcpLinkFixture(const QString& serial)
        : sim(std::make_unique<SimController>(serial))
        , server(std::make_unique<SimTcpServerThread>(SimTcpServer::deviceFor(sim.get())))
    {
        up = server->listen();
        const quint16 port = server->handshakePort();
        setTransportMaker([port] {
            auto* d = new t_threadTcpDevice;
            d->setHandshakePort(port);
            d->setHost(QStringLiteral("127.0.0.1"));
            d->setWaitLimits(shortWaitMs, longWaitMs);
            return d;
        });
    }
    ~TcpLinkFixture()
    {
        release();
        setTransportMaker(nullptr);
    }
    TcpLinkFixture(const TcpLinkFixture&) = delete;
    TcpLinkFixture& operator=(const TcpLinkFixture&) = delete;

    bool listening() const { return up; }

    // The run's configuration object, its transport aimed at the server.
    zr733_controller_class* object()
    {
        if (!obj) {
            obj = std::make_unique<zr733_controller_class>();
            zr733_controller = obj.get();
        }
        return obj.get();
    }
    t_threadDevice* device() { return object()->device; }
    void release()
    {
        if (zr733_controller == obj.get())
            zr733_controller = nullptr;
        obj.reset();
    }

    // Runs `f` on the server's side of the core, under the server's mutex.
    template <typename F> auto locked(F f)
    {
        QMutexLocker guard(&server->server()->mutex());
        return f();
    }

    VirtualPacer clock;
    FakePrompt prompts;
    std::unique_ptr<SimController> sim;
    std::unique_ptr<SimTcpServerThread> server;
    std::unique_ptr<zr733_controller_class> obj;

private:
    bool up = false;
};
