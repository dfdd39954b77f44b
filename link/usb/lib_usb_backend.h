#pragma once
// The real USB stack: forwards every call of the backend seam to libusb 0.1.
// The only code of the program that calls libusb. GUI thread only.

#include "usb_backend.h"

class LibUsbBackend final : public UsbBackend
{
public:
    // The process-wide instance the USB transport uses by default.
    static LibUsbBackend& instance();

    void init() override;
    int findBusses() override;
    int findDevices() override;
    usb_bus* getBusses() override;
    usb_dev_handle* open(struct usb_device* device) override;
    int close(usb_dev_handle* handle) override;
    int setConfiguration(usb_dev_handle* handle, int configuration) override;
    int claimInterface(usb_dev_handle* handle, int interface) override;
    int releaseInterface(usb_dev_handle* handle, int interface) override;
    int controlMsg(usb_dev_handle* handle, int requestType, int request, int value, int index, char* bytes, int size,
        int timeout) override;
    int bulkRead(usb_dev_handle* handle, int endpoint, char* bytes, int size, int timeout) override;
    int bulkWrite(usb_dev_handle* handle, int endpoint, const char* bytes, int size, int timeout) override;
    int getDescriptor(usb_dev_handle* handle, unsigned char type, unsigned char index, void* buffer, int size) override;
};
