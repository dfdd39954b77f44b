#pragma once
// The transport over TCP: the same operations as the USB transport, carried
// to a controller (or the simulator) through three sockets: control requests,
// bulk writes and bulk reads. The sockets live in the creating (GUI) thread
// and are used there with blocking waits; the object's own thread only runs
// an event loop, and is quit and joined before the object goes.

#include "link/transport/t_thread_device.h"

#include <QAbstractSocket>
#include <QList>
#include <QString>

class QTcpSocket;

class t_threadTcpDevice : public t_threadDevice
{
    Q_OBJECT
public:
    // Where a controller answers the handshake that names its data ports.
    static constexpr quint16 defaultHandshakePort = 49160;
    static constexpr int attempts = 5;
    // Connects, bytes written and small answers.
    static constexpr int defaultShortWaitMs = 5000;
    // The first bytes of a control or bulk read.
    static constexpr int defaultLongWaitMs = 20000;
    static constexpr int bulkChunk = 16384;

    explicit t_threadTcpDevice(QObject* parent = nullptr);
    ~t_threadTcpDevice() override;

    int readDeviceType() override;
    bool isOpen() override { return open; }
    int controlWrite(int request, int value, int index, const char* data, int length) override;
    int controlRead(int request, int value, int index, char* buffer, int length) override;
    int bulkWrite(const char* data, int length) override;
    int bulkRead(char* buffer, int length) override;
    int readSerial() override;

    // Another handshake port (a simulator on a free port) and shorter time
    // limits, so that tests of time-outs stay quick.
    void setHandshakePort(quint16 port) { handshakePort = port; }
    void setWaitLimits(int shortMs, int longMs)
    {
        shortWaitMs = shortMs;
        longWaitMs = longMs;
    }
    quint16 handshakePortNumber() const { return handshakePort; }
    QString hostName() const { return host; }
    QString linkName() const override { return QStringLiteral("TCP (%1)").arg(host); }
    quint16 dataBasePort() const { return basePort; }
    // The state of socket 0 (control), 1 (write) or 2 (read).
    QAbstractSocket::SocketState socketState(int nr) const;
    // The sizes of the writes of the last bulk write (header, then chunks).
    QList<int> lastBulkWriteSizes() const { return writeSizes; }

    // True when `s` reached its own address and port. A connection to a
    // local port that nobody listens on can meet itself (TCP's simultaneous
    // open, when the system happens to pick that port as the local one):
    // it would echo every request and pass for a controller.
    static bool connectedToItself(const QAbstractSocket& s);

public slots:
    int connect() override;
    int connect(const QString& h);
    void disconnect() override;
    void setHost(const QString& h);
    void stateChanged(int nr, QAbstractSocket::SocketState st);
    void stateChanged0(QAbstractSocket::SocketState st) { stateChanged(0, st); }
    void stateChanged1(QAbstractSocket::SocketState st) { stateChanged(1, st); }
    void stateChanged2(QAbstractSocket::SocketState st) { stateChanged(2, st); }

protected:
    void run() override { exec(); }

private:
    enum Command : char {
        cmdDeviceType = 1,
        cmdControlRead = 3,
        cmdControlWrite = 4,
        cmdBulkRead = 5,
        cmdBulkWrite = 6,
        cmdSerial = 7,
    };
    enum class Handshake { Done, Retry, Abort };

    Handshake handshakeOnce(int* deviceType, quint16* port);
    bool makeUnconnected(QTcpSocket* s);
    bool connectDataSocket(QTcpSocket* s, quint16 port);
    bool writeAll(QTcpSocket* s, const QByteArray& bytes);
    bool readExactly(QTcpSocket* s, char* buffer, int length, int firstWaitMs, int laterWaitMs);
    bool sendRequest(Command command, int request, int value, int index, int length);
    static QByteArray header(Command command, quint32 parameter);
    bool dataSocketsUp() const;

    QTcpSocket* controlSocket = nullptr;
    QTcpSocket* writeSocket = nullptr;
    QTcpSocket* readSocket = nullptr;
    QString host;
    quint16 basePort = 0;
    bool open = false;

    quint16 handshakePort = defaultHandshakePort;
    int shortWaitMs = defaultShortWaitMs;
    int longWaitMs = defaultLongWaitMs;
    QList<int> writeSizes;
};
