/*
 * Finds a controller on the USB busses, opens it and carries control and bulk transfers to it
 * through a UsbBackend. connect() scans the devices, checks type and serial, and leaves the
 * accepted one in the handle that the transfers then use. A null handle means closed, and the
 * requests refuse to run in that state. Transfers block the caller until they finish or time out.
 */
#include "t_thread_usb_device.h"

#include "lib_usb_backend.h"
#include "link/transport/zr733_usb_ids.h"
#include "model/zr733_controller_class.h"
#include "seams/pacer.h"

#include <cerrno>
#include <cstring>

// The backend is borrowed and must outlive this object, since the destructor still closes the
// handle through it.
t_threadUsbDevice::t_threadUsbDevice(UsbBackend* b, QObject* parent)
    : t_threadDevice(parent)
    , backend(b ? b : &LibUsbBackend::instance())
{
    kind = 0;
}

t_threadUsbDevice::~t_threadUsbDevice()
{
    // Closing the device gives up the interface with it.
    if (handle)
        backend->close(handle);
    handle = nullptr;
}

void t_threadUsbDevice::run()
{
    // Never started for USB: transfers run in the GUI thread.
    while (!isInterruptionRequested())
        pacer().sleepMs(200);
}

bool t_threadUsbDevice::isOpen() { return handle != nullptr; }

int t_threadUsbDevice::readDeviceType()
{
    char answer[2] = { 0, 0 };
    if (controlRead(usblink::requestDeviceType, 0, 0, answer, 2) != 2)
        return -1;
    // Low byte first: 733 is 0x02DD and arrives as DD 02, giving 221 + 512. The quint8 casts keep
    // a byte above 127 from being sign-extended.
    return int(quint8(answer[0])) | (int(quint8(answer[1])) << 8);
}

bool t_threadUsbDevice::readSerialDescriptor(int index, QString* serialOut)
{
    unsigned char buffer[usblink::serialBufferSize];
    std::memset(buffer, 0, sizeof buffer);
    const int got = backend->getDescriptor(
        handle, usblink::stringDescriptorType, static_cast<unsigned char>(index), buffer, usblink::serialBufferSize);
    // A string descriptor starts with two header bytes, length and type; fewer than that, or a
    // negative error, holds no text.
    if (got < 2)
        return false;
    // Take only what the device delivered: a short descriptor must not
    // leave bytes of an earlier read in the serial.
    const int available = qMin(usblink::serialLength, (qMin(got, usblink::serialBufferSize) - 2) / 2);
    // A 28-byte answer gives (28 - 2) / 2 = 13 characters and a 10-byte one gives 4. A full
    // 30-byte buffer would give 14 and is cut to 13.
    QString s;
    for (int i = 0; i < available; ++i)
        s.append(QChar(char16_t(buffer[2 + 2 * i] | (buffer[3 + 2 * i] << 8))));
    *serialOut = s;
    return true;
}

// Returns the device type on success and -1 when no device matched. An already open device is
// closed first, so a failed call leaves the transport closed.
int t_threadUsbDevice::connect()
{
    zr733_controller_class* owner = zr733_controller;
    if (owner)
        owner->otherSerials.clear();
    if (handle) {
        backend->close(handle);
        handle = nullptr;
    }

    refused = false;
    backend->init();
    backend->findBusses();
    backend->findDevices();
    for (usb_bus* bus = backend->getBusses(); bus; bus = bus->next) {
        for (struct usb_device* dev = bus->devices; dev; dev = dev->next) {
            if (dev->descriptor.idVendor != vendorId || dev->descriptor.idProduct != productId)
                continue;
            usb_dev_handle* h = backend->open(dev);
            if (!h) {
                refused = true;
                continue;
            }
            // The configuration has to be set before the interface is claimed; transfers need the
            // claim.
            int r = backend->setConfiguration(h, usblink::configuration);
            if (r >= 0)
                r = backend->claimInterface(h, usblink::interfaceNumber);
            if (r < 0) {
                // Without write access to the node libusb opens it read-only,
                // and the first request that changes the device fails so.
                if (r == -EPERM || r == -EACCES)
                    refused = true;
                // Closed directly, not through disconnect(): the member handle is not set yet and
                // there is no claimed interface to release.
                backend->close(h);
                continue;
            }
            // Set before the device is accepted because both checks below talk through the member
            // handle. Each rejection therefore goes through disconnect(), which clears it again.
            handle = h;
            QString found;
            if (readDeviceType() != deviceTypeZr733 || !readSerialDescriptor(dev->descriptor.iSerialNumber, &found)) {
                disconnect();
                continue;
            }
            const QString factory = QString::fromLatin1(factoryDefaultSerial);
            // An empty wanted serial takes the first controller found, and the factory serial on
            // either side counts as a match. The serial found then becomes the wanted one, so a
            // later connect() starts from it.
            if (serial.isEmpty() || serial == found || found == factory || serial == factory) {
                serial = found;
                return deviceTypeZr733;
            }
            if (owner)
                owner->otherSerials.append(found);
            disconnect();
        }
    }
    return -1;
}

void t_threadUsbDevice::disconnect()
{
    if (!handle)
        return;
    // Releasing needs a live handle, so it comes before the close.
    backend->releaseInterface(handle, usblink::interfaceNumber);
    backend->close(handle);
    handle = nullptr;
}

int t_threadUsbDevice::controlWrite(int request, int value, int index, const char* data, int length)
{
    if (!handle || length > usblink::maxControlData)
        return -1;
    // Null data or a length of zero or less becomes a request without a data stage. A length above
    // 64 was already refused, not truncated.
    if (!data || length <= 0) {
        data = nullptr;
        length = 0;
    }
    // usb_control_msg takes a non-const buffer; it only reads it for requests
    // to the device.
    const int r = backend->controlMsg(handle, usblink::requestTypeOut, request & 0xFF, value & 0xFFFF, index & 0xFFFF,
        const_cast<char*>(data), length, usblink::timeoutMs);
    // libusb's error codes collapse to -1; otherwise this is the number of bytes transferred,
    // which can be 0.
    return r < 0 ? -1 : r;
}

int t_threadUsbDevice::controlRead(int request, int value, int index, char* buffer, int length)
{
    if (!handle || !buffer || length < 1 || length > usblink::maxControlData)
        return -1;
    const int r = backend->controlMsg(handle, usblink::requestTypeIn, request & 0xFF, value & 0xFFFF, index & 0xFFFF,
        buffer, length, usblink::timeoutMs);
    return r < 0 ? -1 : r;
}

int t_threadUsbDevice::bulkWrite(const char* data, int length)
{
    if (!data || length <= 0 || !handle)
        return -1;
    // Unlike the control requests, a failure here passes on the backend's own negative code.
    return backend->bulkWrite(handle, usblink::endpointOut, data, length, usblink::timeoutMs);
}

int t_threadUsbDevice::bulkRead(char* buffer, int length)
{
    if (!buffer || length <= 0 || !handle)
        return -1;
    return backend->bulkRead(handle, usblink::endpointIn, buffer, length, usblink::timeoutMs);
}

int t_threadUsbDevice::readSerial()
{
    // A failed read keeps the serial we had: clearing it would let the next
    // open silently take whichever controller comes first.
    QString found;
    // Asks for the descriptor at index 42, whereas connect() uses the index named in the device
    // descriptor.
    if (!handle || !readSerialDescriptor(usblink::serialDescriptorIndex, &found))
        return -1;
    serial = found;
    return 0;
}
