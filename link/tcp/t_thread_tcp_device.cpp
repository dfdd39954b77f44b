#include "t_thread_tcp_device.h"

#include "link/transport/zr733_usb_ids.h"
#include "model/image_layout.h"

#include <QTcpSocket>

namespace {
constexpr int requestBlockSize = 12;
constexpr int headerSize = 8;
// The serial answer: a 2-byte word, then the serial as text.
constexpr int serialAnswerMax = 20;
} // namespace

t_threadTcpDevice::t_threadTcpDevice(QObject* parent)
    : t_threadDevice(parent)
{
    kind = 1;
    qRegisterMetaType<QAbstractSocket::SocketState>();
    controlSocket = new QTcpSocket(this);
    writeSocket = new QTcpSocket(this);
    readSocket = new QTcpSocket(this);
    QObject::connect(controlSocket, &QAbstractSocket::stateChanged, this, &t_threadTcpDevice::stateChanged0);
    QObject::connect(writeSocket, &QAbstractSocket::stateChanged, this, &t_threadTcpDevice::stateChanged1);
    QObject::connect(readSocket, &QAbstractSocket::stateChanged, this, &t_threadTcpDevice::stateChanged2);
    start();
}

t_threadTcpDevice::~t_threadTcpDevice()
{
    // The thread only runs an event loop: end it and join it before the
    // object goes, or Qt aborts on a running thread's destruction. Its end
    // must not schedule a second deletion of this object either.
    QObject::disconnect(this, &QThread::finished, this, &QObject::deleteLater);
    quit();
    wait();
    t_threadTcpDevice::disconnect();
    for (QTcpSocket* s : { controlSocket, writeSocket, readSocket })
        QObject::disconnect(s, nullptr, this, nullptr);
    delete controlSocket;
    delete writeSocket;
    delete readSocket;
}

void t_threadTcpDevice::stateChanged(int nr, QAbstractSocket::SocketState st)
{
    const bool wasOpen = open;
    open = st == QAbstractSocket::ConnectedState;
    // A controller that went away closes its sockets: told at once, so that
    // the panel does not go on showing a link that is gone.
    // (A socket the peer closes passes through the closing state first.)
    if (wasOpen && !open)
        emit linkLost();
    // Without the control connection the data connections are of no use.
    if (nr == 0 && !open) {
        if (writeSocket)
            writeSocket->disconnectFromHost();
        if (readSocket)
            readSocket->disconnectFromHost();
    }
}

void t_threadTcpDevice::setHost(const QString& h)
{
    if (h != host)
        disconnect();
    host = h;
}

int t_threadTcpDevice::connect(const QString& h)
{
    setHost(h);
    return connect();
}

void t_threadTcpDevice::disconnect()
{
    // Every socket, open or not: a data socket may still be up after another
    // one dropped and cleared `open`.
    for (QTcpSocket* s : { controlSocket, writeSocket, readSocket })
        if (s && s->state() != QAbstractSocket::UnconnectedState)
            s->disconnectFromHost();
    open = false;
}

QByteArray t_threadTcpDevice::header(Command command, quint32 parameter)
{
    QByteArray h(headerSize, '\0');
    h[0] = char(command);
    put32(reinterpret_cast<quint8*>(h.data()), 4, parameter);
    return h;
}

bool t_threadTcpDevice::writeAll(QTcpSocket* s, const QByteArray& bytes)
{
    if (s->state() != QAbstractSocket::ConnectedState)
        return false;
    if (s == writeSocket)
        writeSizes.append(int(bytes.size()));
    if (s->write(bytes) != bytes.size())
        return false;
    while (s->bytesToWrite() > 0)
        if (!s->waitForBytesWritten(shortWaitMs))
            return false;
    return true;
}

bool t_threadTcpDevice::readExactly(QTcpSocket* s, char* buffer, int length, int firstWaitMs, int laterWaitMs)
{
    // TCP may deliver an answer in pieces: keep reading until all of it is
    // there, waiting again whenever nothing is available.
    int got = 0;
    int waitMs = firstWaitMs;
    while (got < length) {
        if (s->bytesAvailable() == 0 && !s->waitForReadyRead(waitMs))
            return false;
        const qint64 n = s->read(buffer + got, length - got);
        if (n < 0)
            return false;
        got += int(n);
        waitMs = laterWaitMs;
    }
    return true;
}

bool t_threadTcpDevice::makeUnconnected(QTcpSocket* s)
{
    if (s->state() == QAbstractSocket::UnconnectedState)
        return true;
    s->disconnectFromHost();
    if (s->state() != QAbstractSocket::UnconnectedState)
        s->waitForDisconnected(shortWaitMs);
    return s->state() == QAbstractSocket::UnconnectedState;
}

t_threadTcpDevice::Handshake t_threadTcpDevice::handshakeOnce(int* deviceType, quint16* port)
{
    if (!makeUnconnected(controlSocket))
        return Handshake::Abort;
    controlSocket->connectToHost(host, handshakePort, QIODevice::ReadWrite);
    controlSocket->waitForConnected(shortWaitMs);
    if (controlSocket->state() != QAbstractSocket::ConnectedState || connectedToItself(*controlSocket)) {
        controlSocket->abort();
        return Handshake::Retry;
    }
    char answer[6];
    if (!writeAll(controlSocket, QByteArray(1, '\1'))
        || !readExactly(controlSocket, answer, 6, shortWaitMs, shortWaitMs)) {
        controlSocket->disconnectFromHost();
        return Handshake::Retry;
    }
    controlSocket->disconnectFromHost();
    if (controlSocket->state() != QAbstractSocket::UnconnectedState)
        controlSocket->waitForDisconnected(shortWaitMs);
    if (answer[0] != 1)
        return Handshake::Retry;
    const auto* a = reinterpret_cast<const quint8*>(answer);
    *deviceType = get16(a, 2);
    *port = get16(a, 4);
    return Handshake::Done;
}

bool t_threadTcpDevice::connectDataSocket(QTcpSocket* s, quint16 port)
{
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (!makeUnconnected(s))
            return false;
        s->connectToHost(host, port, QIODevice::ReadWrite);
        if (s->waitForConnected(shortWaitMs) && !connectedToItself(*s)) {
            // Requests go out as a header and a block: without this the
            // second small write waits for the peer's delayed acknowledgement.
            s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            if (writeAll(s, QByteArray(1, '\1')))
                return true;
        }
        s->abort();
    }
    return false;
}

bool t_threadTcpDevice::connectedToItself(const QAbstractSocket& s)
{
    return s.state() == QAbstractSocket::ConnectedState && s.localPort() == s.peerPort()
        && s.localAddress().isEqual(s.peerAddress());
}

QAbstractSocket::SocketState t_threadTcpDevice::socketState(int nr) const
{
    const QTcpSocket* s = nr == 0 ? controlSocket : nr == 1 ? writeSocket : readSocket;
    return s->state();
}

bool t_threadTcpDevice::dataSocketsUp() const
{
    for (const QTcpSocket* s : { controlSocket, writeSocket, readSocket })
        if (s->state() != QAbstractSocket::ConnectedState)
            return false;
    return true;
}

int t_threadTcpDevice::connect()
{
    if (!controlSocket || !writeSocket || !readSocket) {
        open = false;
        return -3;
    }
    if (open)
        return readDeviceType() == deviceTypeZr733 ? deviceTypeZr733 : 0;

    int type = -1;
    quint16 port = 0;
    bool done = false;
    for (int attempt = 0; attempt < attempts && !done; ++attempt) {
        switch (handshakeOnce(&type, &port)) {
        case Handshake::Done:
            done = true;
            break;
        case Handshake::Retry:
            break;
        case Handshake::Abort:
            return -1;
        }
    }
    if (!done || (type != 0 && type != deviceTypeZr733))
        return -1;
    // The three data ports must fit below the top of the port range.
    if (port == 0 || port > 0xFFFF - 2)
        return -1;
    basePort = port;

    // A socket that does not come up does not keep the next one from trying.
    connectDataSocket(controlSocket, basePort);
    connectDataSocket(writeSocket, quint16(basePort + 1));
    connectDataSocket(readSocket, quint16(basePort + 2));
    // All three or nothing: a link without its write or read connection
    // would report success and then fail every bulk transfer.
    if (!dataSocketsUp()) {
        disconnect();
        return -1;
    }
    open = true;
    return type;
}

bool t_threadTcpDevice::sendRequest(Command command, int request, int value, int index, int length)
{
    QByteArray block(requestBlockSize, '\0');
    auto* b = reinterpret_cast<quint8*>(block.data());
    b[0] = quint8(request & 0xFF);
    put16(b, 2, quint16(value & 0xFFFF));
    put16(b, 4, quint16(index & 0xFFFF));
    put32(b, 8, quint32(length));
    return writeAll(controlSocket, header(command, requestBlockSize)) && writeAll(controlSocket, block);
}

int t_threadTcpDevice::readDeviceType()
{
    if (!open)
        return 0;
    char answer[2];
    if (!writeAll(controlSocket, header(cmdDeviceType, 0))
        || !readExactly(controlSocket, answer, 2, shortWaitMs, shortWaitMs)) {
        disconnect();
        return 0;
    }
    return get16(reinterpret_cast<const quint8*>(answer), 0);
}

int t_threadTcpDevice::controlWrite(int request, int value, int index, const char* data, int length)
{
    if (!open || length < 0)
        return -1;
    const bool withData = data && length > 0;
    int last = requestBlockSize;
    bool sent = sendRequest(cmdControlWrite, request, value, index, withData ? length : 0);
    if (sent && withData) {
        sent = writeAll(controlSocket, QByteArray(data, length));
        last = length;
    }
    char answer = 1;
    if (!sent || !readExactly(controlSocket, &answer, 1, shortWaitMs, shortWaitMs)) {
        // An answer still under way would be taken for the next request's:
        // the link is out of step and closes.
        disconnect();
        return -1;
    }
    return answer == 0 ? last : -1;
}

int t_threadTcpDevice::controlRead(int request, int value, int index, char* buffer, int length)
{
    // Nowhere to put the answer: nothing is asked for.
    if (!open || !buffer || length <= 0)
        return -1;
    char trailer = 1;
    if (!sendRequest(cmdControlRead, request, value, index, length)
        || !readExactly(controlSocket, buffer, length, longWaitMs, shortWaitMs)
        || !readExactly(controlSocket, &trailer, 1, shortWaitMs, shortWaitMs)) {
        disconnect();
        return -1;
    }
    return trailer == 0 ? length : -1;
}

int t_threadTcpDevice::bulkWrite(const char* data, int length)
{
    if (!open || !data || length <= 0)
        return -1;
    writeSizes.clear();
    bool ok = writeAll(writeSocket, header(cmdBulkWrite, quint32(length)));
    for (int done = 0; ok && done < length; done += bulkChunk)
        ok = writeAll(writeSocket, QByteArray(data + done, qMin(bulkChunk, length - done)));
    if (!ok) {
        disconnect();
        return -1;
    }
    return length;
}

int t_threadTcpDevice::bulkRead(char* buffer, int length)
{
    if (!open || !buffer || length <= 0)
        return -1;
    if (!writeAll(readSocket, header(cmdBulkRead, quint32(length)))
        || !readExactly(readSocket, buffer, length, longWaitMs, longWaitMs)) {
        disconnect();
        return -1;
    }
    return length;
}

int t_threadTcpDevice::readSerial()
{
    // A failed read keeps the serial we had, as the USB transport does.
    QByteArray answer;
    if (writeAll(controlSocket, header(cmdSerial, 0))
        && (controlSocket->bytesAvailable() > 0 || controlSocket->waitForReadyRead(shortWaitMs)))
        answer = controlSocket->read(serialAnswerMax);
    // Accepted: a 2-byte word and some text after it, the word not 0 unless
    // the whole answer is short (the controller's answer word is not
    // settled; our simulator sends 1).
    const int n = int(answer.size());
    const int word = n >= 2 ? get16(reinterpret_cast<const quint8*>(answer.constData()), 0) : 0;
    if (n > 2 && (n <= 9 || word != 0)) {
        serial = QString::fromLatin1(answer.mid(2));
        return 0;
    }
    controlSocket->disconnectFromHost();
    return -1;
}
