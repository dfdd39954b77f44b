/*
 * Hands a server over between two threads: listen() starts run() and blocks on a semaphore until
 * the outcome is stored, and later calls are posted to the server's event loop and waited for, so
 * they must come from another thread.
 */
#include "sim_tcp_server_thread.h"

SimTcpServerThread::SimTcpServerThread(SimTcpServer::Device d, QObject* parent)
    : QThread(parent)
    , device(std::move(d))
{
}

SimTcpServerThread::~SimTcpServerThread() { stop(); }

bool SimTcpServerThread::listen(const QHostAddress& a, quint16 port)
{
    address = a;
    requestedPort = port;
    start();
    ready.acquire();
    if (!listening)
        stop();
    return listening;
}

void SimTcpServerThread::stop()
{
    quit();
    wait();
}

void SimTcpServerThread::dropConnections()
{
    if (srv)
        QMetaObject::invokeMethod(srv, &SimTcpServer::dropConnections, Qt::BlockingQueuedConnection);
}

void SimTcpServerThread::run()
{
    SimTcpServer server(device);
    listening = server.listen(address, requestedPort);
    shakePort = server.handshakePort();
    srv = &server;
    // Released only after listening, shakePort and srv are set, since listen() reads the outcome
    // as soon as it acquires.
    ready.release();
    if (listening)
        exec();
    srv = nullptr;
}

void SimTcpServerThread::closeDataPort(int nr)
{
    if (SimTcpServer* s = srv)
        QMetaObject::invokeMethod(
            s, [s, nr] { s->closeDataPort(nr); }, Qt::BlockingQueuedConnection);
}
