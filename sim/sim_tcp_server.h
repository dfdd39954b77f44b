#pragma once
// The simulator's TCP server: answers the TCP transport's handshake and
// carries its three data connections (control, bulk write, bulk read) to a
// simulated controller core. Event-driven: it works in the thread it lives
// in (the simulator program's main loop, or SimTcpServerThread in tests,
// where the client blocks in the test's own thread). Calls into the core
// hold mutex(), so tests take it before they look at the core.

#include "sim_tcp_faults.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <functional>

class QTcpServer;
class QTcpSocket;
class SimController;

class SimTcpServer : public QObject
{
    Q_OBJECT
public:
    // The core's side of the wire: the same calls the USB backend makes.
    // Results: bytes (or 0) on success, negative when refused.
    struct Device
    {
        std::function<int(int request, int value, int index, const QByteArray& data)> controlOut;
        std::function<int(int request, int value, int index, char* buffer, int length)> controlIn;
        std::function<int(const QByteArray& packet)> bulkOut;
        std::function<int(char* buffer, int length)> bulkIn;
        std::function<int()> deviceType;
        std::function<QString()> serial;
        // Optional: whether the controller is on the network now, and a
        // number that changes whenever it restarts (its connections die).
        std::function<bool()> present;
        std::function<quint32()> generation;
        // Optional: gone for good; its connections close as soon as it is.
        std::function<bool()> gone;
    };
    // The calls of a simulated controller core (not owned).
    static Device deviceFor(SimController* controller);

    explicit SimTcpServer(Device device, QObject* parent = nullptr);
    ~SimTcpServer() override;

    // The handshake on `port` (0: any free one), the data on three
    // consecutive free ports of the same address.
    bool listen(const QHostAddress& address, quint16 port);
    quint16 handshakePort() const { return shakePort; }
    quint16 basePort() const { return dataPort; }
    QString errorText() const { return error; }

    QMutex& mutex() { return lock; }
    SimTcpFaults& faults() { return script; }
    // What tests look at (under mutex()).
    int handshakes = 0;
    int commands = 0;
    int dataConnections = 0;
    QList<int> bulkWritePackets; // sizes of the bulk writes taken

public slots:
    // Closes every connection, as a controller that went away would.
    void dropConnections();
    // Stops listening on data port 0 (control), 1 (write) or 2 (read), so
    // that connections to it are refused.
    void closeDataPort(int nr);

private:
    enum Role { Control = 0, Write = 1, Read = 2 };
    struct Peer
    {
        Role role;
        bool greeted = false; // the opening byte 1 has come
        QByteArray in;
    };

    void acceptHandshake();
    void acceptData(Role role);
    void handshakeBytes(QTcpSocket* s);
    void dataBytes(QTcpSocket* s);
    bool controlCommand(QTcpSocket* s, QByteArray& in);
    bool writeCommand(QByteArray& in);
    bool readCommand(QTcpSocket* s, QByteArray& in);
    void answer(QTcpSocket* s, const QByteArray& bytes);
    void closeSession();
    bool listenData(const QHostAddress& address);
    void takePendingBulkWrite();
    bool absent(); // under the mutex
    bool sessionGone(); // under the mutex

    Device device;
    QTcpServer* shake = nullptr;
    QTcpServer* data[3] = { nullptr, nullptr, nullptr };
    quint16 shakePort = 0;
    quint16 dataPort = 0;
    QString error;
    QHash<QTcpSocket*, Peer> peers;
    QPointer<QTcpSocket> session[3];
    quint32 sessionGeneration = 0;
    QMutex lock;
    SimTcpFaults script;
};
