#pragma once
// The transport to a controller attached by USB, over the libusb 0.1 API
// reached through a UsbBackend. Every transfer runs in the calling (GUI)
// thread; the object's own thread is never started.

#include "link/transport/t_thread_device.h"

#include <usb.h>

class UsbBackend;

// Constants of the USB link.
namespace usblink {
constexpr int configuration = 1;
constexpr int interfaceNumber = 0;
constexpr int requestTypeOut = 0x40; // vendor request, host to device
constexpr int requestTypeIn = 0xC0; // vendor request, device to host
constexpr int endpointOut = 0x02;
constexpr int endpointIn = 0x81;
constexpr int timeoutMs = 15000;
constexpr int maxControlData = 64;
constexpr int stringDescriptorType = 3;
constexpr int serialDescriptorIndex = 42; // the controller's own copy of its serial
constexpr int serialBufferSize = 30;
constexpr int serialLength = 13; // UTF-16 characters after the descriptor header
constexpr int requestDeviceType = 255;
} // namespace usblink

class t_threadUsbDevice : public t_threadDevice
{
    Q_OBJECT
public:
    // A null backend means the real libusb one.
    explicit t_threadUsbDevice(UsbBackend* backend = nullptr, QObject* parent = nullptr);
    ~t_threadUsbDevice() override;

    int readDeviceType() override;
    int connect() override;
    void disconnect() override;
    bool isOpen() override;
    int controlWrite(int request, int value, int index, const char* data, int length) override;
    int controlRead(int request, int value, int index, char* buffer, int length) override;
    int bulkWrite(const char* data, int length) override;
    int bulkRead(char* buffer, int length) override;
    int readSerial() override;

protected:
    void run() override;

private:
    // Reads a string descriptor and takes the serial from it; false when the
    // read fails. Only the characters actually delivered are taken.
    bool readSerialDescriptor(int index, QString* serialOut);

    UsbBackend* backend;
    usb_dev_handle* handle = nullptr;
};
