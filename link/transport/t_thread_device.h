#pragma once
// The transport to the controller: one control request out or in, bulk out
// or in, open/close, device type and serial number. The USB and TCP
// transports implement it; the protocol above never knows which one it has.
// Lives in the GUI thread; its own thread runs only for the TCP transport.

#include <QString>
#include <QThread>
#include <functional>

class t_threadDevice : public QThread
{
    Q_OBJECT
public:
    explicit t_threadDevice(QObject* parent = nullptr);
    ~t_threadDevice() override;

    // Results: negative is a failure, anything else is success.
    virtual int readDeviceType() { return -1; }
    virtual int connect() { return 0; }
    virtual void disconnect() {}
    virtual bool isOpen() { return false; }
    virtual int controlWrite(int request, int value, int index, const char* data, int length)
    {
        Q_UNUSED(request) Q_UNUSED(value) Q_UNUSED(index) Q_UNUSED(data) Q_UNUSED(length)
        return -1;
    }
    virtual int controlRead(int request, int value, int index, char* buffer, int length)
    {
        Q_UNUSED(request) Q_UNUSED(value) Q_UNUSED(index) Q_UNUSED(buffer) Q_UNUSED(length)
        return -1;
    }
    virtual int bulkWrite(const char* data, int length)
    {
        Q_UNUSED(data) Q_UNUSED(length)
        return -1;
    }
    virtual int bulkRead(char* buffer, int length)
    {
        Q_UNUSED(buffer) Q_UNUSED(length)
        return -1;
    }
    virtual int readSerial() { return -1; }
    // The link as messages name it: "USB", or "TCP" with the host.
    virtual QString linkName() const { return QStringLiteral("USB"); }

    void setWantedSerial(const QString& s) { serial = s; }
    void setUsbIds(quint16 vendor, quint16 product)
    {
        vendorId = vendor;
        productId = product;
    }
    QString serialNumber() const { return serial; }
    int transportKind() const { return kind; }
    // True when the last connect() found a controller it was not allowed to
    // open (on Linux: a device node the user has no right to).
    bool accessRefused() const { return refused; }

signals:
    // The open link went away by itself (the peer closed it), noticed
    // between requests; the configuration object then checks and drops it.
    void linkLost();

protected:
    void run() override {}

    quint16 productId = 0;
    quint16 vendorId = 0;
    QString serial;
    int kind = 0; // 0 USB, 1 TCP
    bool refused = false;
};

// A transport with no controller behind it: every operation fails. What a
// configuration object gets when no real transport maker is installed
// (model tests, temporary objects in tests).
class t_noDevice final : public t_threadDevice
{
    Q_OBJECT
public:
    using t_threadDevice::t_threadDevice;
    int connect() override { return -1; }
};

// The one place configuration objects get their transport from. The program
// installs the USB (or TCP) maker at start; tests install the simulator's.
using TransportMaker = std::function<t_threadDevice*()>;
void setTransportMaker(TransportMaker maker);
t_threadDevice* makeTransport();
