#include "sim_tcp_server.h"

#include "model/image_layout.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
constexpr int headerSize = 8;
constexpr int requestBlockSize = 12;
// Larger than anything the program sends or asks for; a header asking for
// more is taken as a broken peer.
constexpr quint32 maxControlData = 4096;
constexpr quint32 maxBulk = 1u << 20;

enum Command : quint8 {
    cmdDeviceType = 1,
    cmdControlRead = 3,
    cmdControlWrite = 4,
    cmdBulkRead = 5,
    cmdBulkWrite = 6,
    cmdSerial = 7,
};

QByteArray le16Bytes(int v)
{
    QByteArray b(2, '\0');
    put16(reinterpret_cast<quint8*>(b.data()), 0, quint16(v));
    return b;
}

const quint8* bytes(const QByteArray& b) { return reinterpret_cast<const quint8*>(b.constData()); }
} // namespace

SimTcpServer::SimTcpServer(Device d, QObject* parent)
    : QObject(parent)
    , device(std::move(d))
{
}

SimTcpServer::~SimTcpServer() = default;

bool SimTcpServer::listen(const QHostAddress& address, quint16 port)
{
    shake = new QTcpServer(this);
    if (!shake->listen(address, port)) {
        error = shake->errorString();
        return false;
    }
    shakePort = shake->serverPort();
    QObject::connect(shake, &QTcpServer::newConnection, this, &SimTcpServer::acceptHandshake);
    if (!listenData(address)) {
        error = tr("no three consecutive free ports for the data connections");
        return false;
    }
    for (int r = Control; r <= Read; ++r)
        QObject::connect(data[r], &QTcpServer::newConnection, this, [this, r] { acceptData(Role(r)); });
    return true;
}

bool SimTcpServer::listenData(const QHostAddress& address)
{
    // Let the system pick the first port, then hope for the next two; try
    // again elsewhere when they are taken.
    for (int attempt = 0; attempt < 50; ++attempt) {
        for (QTcpServer*& s : data) {
            delete s;
            s = new QTcpServer(this);
        }
        if (!data[0]->listen(address, 0))
            return false;
        const quint16 base = data[0]->serverPort();
        if (base > 0xFFFF - 2)
            continue;
        if (data[1]->listen(address, quint16(base + 1)) && data[2]->listen(address, quint16(base + 2))) {
            dataPort = base;
            return true;
        }
    }
    return false;
}

void SimTcpServer::acceptHandshake()
{
    while (QTcpSocket* s = shake->nextPendingConnection()) {
        if (QMutexLocker guard(&lock); absent()) {
            // Restarting or unplugged: nobody answers.
            s->abort();
            s->deleteLater();
            continue;
        }
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { handshakeBytes(s); });
    }
}

void SimTcpServer::handshakeBytes(QTcpSocket* s)
{
    const QByteArray hello = s->read(1);
    if (hello.isEmpty())
        return;
    if (hello.at(0) != 1) {
        s->abort();
        return;
    }
    QByteArray reply(6, '\0');
    {
        QMutexLocker guard(&lock);
        ++handshakes;
        reply[0] = char(script.handshakeFirstByte);
        const int type = script.handshakeDeviceType >= 0 ? script.handshakeDeviceType : device.deviceType();
        const int base = script.handshakeBasePort >= 0 ? script.handshakeBasePort : dataPort;
        put16(reinterpret_cast<quint8*>(reply.data()), 2, quint16(type));
        put16(reinterpret_cast<quint8*>(reply.data()), 4, quint16(base));
    }
    // The client closes the handshake connection once it has the answer.
    s->write(reply);
}

void SimTcpServer::acceptData(Role role)
{
    while (QTcpSocket* s = data[role]->nextPendingConnection()) {
        {
            QMutexLocker guard(&lock);
            ++dataConnections;
            if (absent()) {
                s->abort();
                s->deleteLater();
                continue;
            }
            if (role == Control && device.generation)
                sessionGeneration = device.generation();
        }
        // One client at a time: a new connection replaces the old one.
        if (session[role])
            session[role]->abort();
        session[role] = s;
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        peers.insert(s, Peer { role, false, QByteArray() });
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, s] { dataBytes(s); });
        QObject::connect(s, &QTcpSocket::disconnected, this, [this, s, role] {
            peers.remove(s);
            s->deleteLater();
            // Without the control connection the others close too.
            if (role == Control && session[Control] == s)
                closeSession();
        });
    }
}

void SimTcpServer::closeSession()
{
    for (QPointer<QTcpSocket>& s : session) {
        QTcpSocket* socket = s;
        s = nullptr;
        if (socket && socket->state() != QAbstractSocket::UnconnectedState)
            socket->disconnectFromHost();
    }
}

void SimTcpServer::dropConnections() { closeSession(); }

void SimTcpServer::takePendingBulkWrite()
{
    // Reads what has arrived on the write connection; its readyRead
    // handler takes any complete packet. The client sends a control request
    // only after the whole packet left it, so the rest of a packet begun is
    // on its way: wait for it (bounded, against a broken client).
    QTcpSocket* w = session[Write];
    if (!w || w->state() != QAbstractSocket::ConnectedState)
        return;
    w->waitForReadyRead(0);
    for (int waits = 0; waits < 10; ++waits) {
        auto p = peers.constFind(w);
        if (session[Write] != w || p == peers.constEnd() || p->in.isEmpty())
            return;
        if (!w->waitForReadyRead(100))
            return;
    }
}

bool SimTcpServer::absent() { return device.present && !device.present(); }

bool SimTcpServer::sessionGone() { return absent() || (device.generation && device.generation() != sessionGeneration); }

void SimTcpServer::closeDataPort(int nr)
{
    if (nr >= Control && nr <= Read && data[nr])
        data[nr]->close();
}

void SimTcpServer::dataBytes(QTcpSocket* s)
{
    auto it = peers.find(s);
    if (it == peers.end())
        return;
    it->in += s->readAll();
    if (it->in.isEmpty())
        return;
    if (!it->greeted) {
        // Every data connection opens with one byte 1.
        if (it->in.at(0) != 1) {
            s->abort();
            return;
        }
        it->greeted = true;
        it->in.remove(0, 1);
    }
    const Role role = it->role;
    for (;;) {
        // A bulk write the client finished before this control request
        // must reach the controller first, as it would over USB.
        if (role == Control)
            takePendingBulkWrite();
        auto p = peers.find(s); // a command may have closed the connection
        if (p == peers.end() || p->in.size() < headerSize)
            return;
        if (QMutexLocker guard(&lock); sessionGone()) {
            // The controller restarted or went away: its connections died
            // with it.
            guard.unlock();
            closeSession();
            return;
        }
        bool handled = false;
        switch (role) {
        case Control:
            handled = controlCommand(s, p->in);
            break;
        case Write:
            handled = writeCommand(p->in);
            break;
        case Read:
            handled = readCommand(s, p->in);
            break;
        }
        if (!handled)
            return;
        // A controller that died with its answer sent: its connections go
        // with it, without waiting for the next command.
        if (QMutexLocker guard(&lock); device.gone && device.gone()) {
            guard.unlock();
            closeSession();
            return;
        }
    }
}

// The control connection: device type, serial, control requests. Returns
// false while the command is not complete (or the connection closed).
bool SimTcpServer::controlCommand(QTcpSocket* s, QByteArray& in)
{
    const quint8 command = bytes(in)[0];
    const quint32 parameter = get32(bytes(in), 4);
    QByteArray data;
    int request = 0, value = 0, index = 0;
    quint32 length = 0;
    if (command == cmdControlRead || command == cmdControlWrite) {
        if (parameter != requestBlockSize) {
            s->abort();
            return false;
        }
        if (in.size() < headerSize + requestBlockSize)
            return false;
        const quint8* block = bytes(in) + headerSize;
        request = block[0];
        value = get16(block, 2);
        index = get16(block, 4);
        length = get32(block, 8);
        if (length > maxControlData) {
            s->abort();
            return false;
        }
        if (command == cmdControlWrite) {
            if (quint32(in.size()) < headerSize + requestBlockSize + length)
                return false;
            data = in.mid(headerSize + requestBlockSize, int(length));
            length = 0;
        }
    } else if (command != cmdDeviceType && command != cmdSerial) {
        s->abort();
        return false;
    }
    in.remove(0,
        headerSize + (command == cmdControlRead || command == cmdControlWrite ? requestBlockSize : 0)
            + int(data.size()));

    QByteArray reply;
    {
        QMutexLocker guard(&lock);
        ++commands;
        if (script.dropControlAfter >= 0 && script.dropControlAfter-- == 0) {
            guard.unlock();
            s->abort();
            return false;
        }
        switch (command) {
        case cmdDeviceType:
            reply = le16Bytes(device.deviceType());
            break;
        case cmdSerial:
            // A word that is not 0, then the serial as text.
            reply = le16Bytes(1) + device.serial().toLatin1();
            break;
        case cmdControlWrite:
            reply = QByteArray(1, device.controlOut(request, value, index, data) < 0 ? '\1' : '\0');
            break;
        case cmdControlRead: {
            // Exactly the asked length, then 0; a refused or short answer is
            // padded and marked by a trailing byte that is not 0.
            QByteArray answerBytes(int(length), '\0');
            const bool whole = device.controlIn(request, value, index, answerBytes.data(), int(length)) == int(length);
            if (!whole)
                answerBytes.fill('\0');
            reply = answerBytes + QByteArray(1, whole ? '\0' : '\1');
            break;
        }
        }
    }
    answer(s, reply);
    return true;
}

bool SimTcpServer::writeCommand(QByteArray& in)
{
    const quint8 command = bytes(in)[0];
    const quint32 length = get32(bytes(in), 4);
    QTcpSocket* s = session[Write];
    if (command != cmdBulkWrite || length > maxBulk) {
        if (s)
            s->abort();
        return false;
    }
    if (quint32(in.size()) < headerSize + length)
        return false;
    const QByteArray packet = in.mid(headerSize, int(length));
    in.remove(0, headerSize + int(length));
    QMutexLocker guard(&lock);
    bulkWritePackets.append(int(length));
    // The controller does not answer bulk writes; a refused packet shows in
    // its status word.
    device.bulkOut(packet);
    return true;
}

bool SimTcpServer::readCommand(QTcpSocket* s, QByteArray& in)
{
    const quint8 command = bytes(in)[0];
    const quint32 length = get32(bytes(in), 4);
    if (command != cmdBulkRead || length == 0 || length > maxBulk) {
        s->abort();
        return false;
    }
    in.remove(0, headerSize);
    QByteArray packet(int(length), '\0');
    int n;
    {
        QMutexLocker guard(&lock);
        n = device.bulkIn(packet.data(), int(length));
    }
    // Nothing to send: the client waits and gives up, as with a controller
    // that has nothing prepared. A shorter packet is padded: the client
    // reads exactly what it asked for.
    if (n >= 0)
        answer(s, packet);
    return true;
}

void SimTcpServer::answer(QTcpSocket* s, const QByteArray& reply)
{
    int delay = 0;
    {
        QMutexLocker guard(&lock);
        if (script.delayedAnswers != 0) {
            if (script.delayedAnswers > 0)
                --script.delayedAnswers;
            delay = script.answerDelayMs;
        }
    }
    if (delay <= 0) {
        s->write(reply);
        return;
    }
    QPointer<QTcpSocket> target(s);
    QTimer::singleShot(delay, this, [target, reply] {
        if (target && target->state() == QAbstractSocket::ConnectedState)
            target->write(reply);
    });
}
