#pragma once
// The seam under the USB transport: exactly the libusb 0.1 calls the
// transport makes, with the installed <usb.h> signatures. LibUsbBackend
// forwards to libusb; the controller simulator presents a fake bus through
// the same interface. Used from the GUI thread only.

#include <usb.h>

class UsbBackend
{
public:
    virtual ~UsbBackend() = default;

    virtual void init() = 0;
    virtual int findBusses() = 0;
    virtual int findDevices() = 0;
    virtual usb_bus* getBusses() = 0;
    virtual usb_dev_handle* open(struct usb_device* device) = 0;
    virtual int close(usb_dev_handle* handle) = 0;
    virtual int setConfiguration(usb_dev_handle* handle, int configuration) = 0;
    virtual int claimInterface(usb_dev_handle* handle, int interface) = 0;
    virtual int releaseInterface(usb_dev_handle* handle, int interface) = 0;
    virtual int controlMsg(
        usb_dev_handle* handle, int requestType, int request, int value, int index, char* bytes, int size, int timeout)
        = 0;
    virtual int bulkRead(usb_dev_handle* handle, int endpoint, char* bytes, int size, int timeout) = 0;
    virtual int bulkWrite(usb_dev_handle* handle, int endpoint, const char* bytes, int size, int timeout) = 0;
    virtual int getDescriptor(usb_dev_handle* handle, unsigned char type, unsigned char index, void* buffer, int size)
        = 0;
};
