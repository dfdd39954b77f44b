/*
 * Hands each call of the USB transport straight to libusb 0.1 and returns the result untouched, so
 * null handles and negative error codes reach the caller as libusb gives them. The calls build on
 * one another: init, the bus scan, the device scan, then the bus list whose devices can be opened.
 */
#include "lib_usb_backend.h"

LibUsbBackend& LibUsbBackend::instance()
{
    // Built on first use and kept until the program ends, so transports can hold a plain pointer
    // to it.
    static LibUsbBackend backend;
    return backend;
}

void LibUsbBackend::init() { usb_init(); }
int LibUsbBackend::findBusses() { return usb_find_busses(); }
// Looks on the busses the last findBusses() recorded, hence that order.
int LibUsbBackend::findDevices() { return usb_find_devices(); }
usb_bus* LibUsbBackend::getBusses() { return usb_get_busses(); }
usb_dev_handle* LibUsbBackend::open(struct usb_device* device) { return usb_open(device); }
int LibUsbBackend::close(usb_dev_handle* handle) { return usb_close(handle); }

int LibUsbBackend::setConfiguration(usb_dev_handle* handle, int configuration)
{
    return usb_set_configuration(handle, configuration);
}

int LibUsbBackend::claimInterface(usb_dev_handle* handle, int interface)
{
    return usb_claim_interface(handle, interface);
}

int LibUsbBackend::releaseInterface(usb_dev_handle* handle, int interface)
{
    return usb_release_interface(handle, interface);
}

int LibUsbBackend::controlMsg(
    usb_dev_handle* handle, int requestType, int request, int value, int index, char* bytes, int size, int timeout)
{
    return usb_control_msg(handle, requestType, request, value, index, bytes, size, timeout);
}

int LibUsbBackend::bulkRead(usb_dev_handle* handle, int endpoint, char* bytes, int size, int timeout)
{
    return usb_bulk_read(handle, endpoint, bytes, size, timeout);
}

int LibUsbBackend::bulkWrite(usb_dev_handle* handle, int endpoint, const char* bytes, int size, int timeout)
{
    return usb_bulk_write(handle, endpoint, bytes, size, timeout);
}

int LibUsbBackend::getDescriptor(
    usb_dev_handle* handle, unsigned char type, unsigned char index, void* buffer, int size)
{
    return usb_get_descriptor(handle, type, index, buffer, size);
}
