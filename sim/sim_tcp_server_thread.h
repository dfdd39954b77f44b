#pragma once
// Runs a SimTcpServer in a thread of its own, for a client that blocks in
// the caller's thread (the TCP transport waits on its sockets). The server
// is made, listens and is destroyed inside that thread.

#include "sim_tcp_server.h"

#include <QHostAddress>
#include <QSemaphore>
#include <QThread>

class SimTcpServerThread : public QThread
{
    Q_OBJECT
public:
    explicit SimTcpServerThread(SimTcpServer::Device device, QObject* parent = nullptr);
    ~SimTcpServerThread() override; // stops the server

    // Starts the thread and waits until the server listens (or failed to).
    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    void stop();

    quint16 handshakePort() const { return shakePort; }
    // The server, living in the thread: use its mutex before touching its
    // faults, records or the core; call its slots queued.
    SimTcpServer* server() const { return srv; }
    // Closes every connection, from the server's own thread.
    void dropConnections();
    void closeDataPort(int nr);

protected:
    void run() override;

private:
    SimTcpServer::Device device;
    QHostAddress address;
    quint16 requestedPort = 0;
    quint16 shakePort = 0;
    bool listening = false;
    SimTcpServer* srv = nullptr;
    QSemaphore ready;
};
