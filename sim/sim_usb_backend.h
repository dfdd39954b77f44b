#pragma once
// A fake USB stack under the transport's backend seam: presents simulated
// controllers on fake busses built from real usb_bus/struct usb_device structs
// (never handed to libusb) and routes transfers to their cores. Errors come
// back at once as negative errno values instead of real time-outs.

#include "link/usb/usb_backend.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

class SimController;

class SimUsbBackend final : public UsbBackend
{
public:
    SimUsbBackend();
    ~SimUsbBackend() override;
    SimUsbBackend(const SimUsbBackend&) = delete;
    SimUsbBackend& operator=(const SimUsbBackend&) = delete;

    // Attaches a controller (not owned) to bus `bus` (0-based), after the
    // devices already there.
    void attach(SimController* controller, int bus = 0);

    // What tests look at: handles open now, and the calls in order
    // ("open", "setConfiguration", "claim", "release", "close", ...).
    int openHandles() const;
    QStringList calls;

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

private:
    struct Attached
    {
        SimController* controller;
        int bus;
    };
    struct Handle
    {
        SimController* controller;
        unsigned generation;
        bool open;
        bool configured;
        bool claimed;
    };
    // -EBADF for a closed handle, -ENODEV for a device that went away.
    int check(usb_dev_handle* handle, Handle** out);
    void freeBusses();

    QList<Attached> attached;
    std::vector<usb_bus*> busses;
    std::vector<std::unique_ptr<Handle>> handles;
    bool initialised = false;
};
