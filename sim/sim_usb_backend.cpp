/*
 * Acts out a USB stack in memory. findDevices() turns the attached controllers that are present
 * into linked bus and device structs, getBusses() gives the head of that list, and open() makes a
 * handle from a device once init() has run. Calls on a handle go through check() first and then to
 * its controller. A handle must be configured and then claimed before bulk transfers work, while
 * control transfers and descriptors need only an open one.
 */
#include "sim_usb_backend.h"

#include "sim_choices.h"
#include "sim_controller.h"

#include <cerrno>
#include <cstdio>

SimUsbBackend::SimUsbBackend() = default;

SimUsbBackend::~SimUsbBackend() { freeBusses(); }

void SimUsbBackend::attach(SimController* controller, int bus) { attached.append({ controller, bus }); }

int SimUsbBackend::openHandles() const
{
    int n = 0;
    for (const auto& h : handles)
        n += h->open;
    return n;
}

// Frees the structs of the last enumeration, so pointers taken from getBusses() die here. Open
// handles live on, because they refer to the controller and not to the device struct.
void SimUsbBackend::freeBusses()
{
    for (usb_bus* b : busses) {
        struct usb_device* d = b->devices;
        while (d) {
            struct usb_device* next = d->next;
            delete d;
            d = next;
        }
        delete b;
    }
    busses.clear();
}

void SimUsbBackend::init()
{
    calls << QStringLiteral("init");
    initialised = true;
}

// Only records the call; the busses are built in findDevices().
int SimUsbBackend::findBusses()
{
    calls << QStringLiteral("findBusses");
    return 0;
}

int SimUsbBackend::findDevices()
{
    // Rebuild the device lists from the controllers present now, as a fresh
    // enumeration would.
    calls << QStringLiteral("findDevices");
    freeBusses();
    // One bus is made for each index up to the highest in use, gaps included: controllers on 0 and
    // 2 give busses 001, 002 and 003, with 002 empty.
    int busCount = 0;
    for (const Attached& a : attached)
        busCount = qMax(busCount, a.bus + 1);
    for (int i = 0; i < busCount; ++i) {
        auto* b = new usb_bus {};
        std::snprintf(b->dirname, sizeof b->dirname, "%03d", i + 1);
        b->location = unsigned(i + 1);
        if (!busses.empty()) {
            busses.back()->next = b;
            b->prev = busses.back();
        }
        busses.push_back(b);
    }
    // Counts across all busses and skips absent controllers, so the numbers after a missing one
    // move down at the next enumeration.
    int devnum = 1;
    for (const Attached& a : attached) {
        if (!a.controller->present())
            continue;
        usb_bus* b = busses[size_t(a.bus)];
        using UsbDevice = struct usb_device;
        auto* d = new UsbDevice {};
        std::snprintf(d->filename, sizeof d->filename, "%03d", devnum);
        d->devnum = uint8_t(devnum++);
        d->bus = b;
        d->descriptor.bLength = USB_DT_DEVICE_SIZE;
        d->descriptor.bDescriptorType = USB_DT_DEVICE;
        d->descriptor.idVendor = a.controller->vendorId();
        d->descriptor.idProduct = a.controller->productId();
        d->descriptor.iSerialNumber = sim::simSerialStringIndex;
        d->descriptor.bNumConfigurations = 1;
        // The device keeps a pointer back to its simulator in the field that
        // libusb leaves to the platform.
        d->dev = a.controller;
        // Walks to the null link that ends the list, be it the bus's head or the last device's
        // next, so devices keep the order of attachment.
        struct usb_device** tail = &b->devices;
        struct usb_device* prev = nullptr;
        while (*tail) {
            prev = *tail;
            tail = &(*tail)->next;
        }
        d->prev = prev;
        *tail = d;
    }
    return 0;
}

usb_bus* SimUsbBackend::getBusses() { return busses.empty() ? nullptr : busses.front(); }

usb_dev_handle* SimUsbBackend::open(struct usb_device* device)
{
    calls << QStringLiteral("open");
    if (!initialised || !device || !device->dev)
        return nullptr;
    auto* c = static_cast<SimController*>(device->dev);
    if (!c->present())
        return nullptr;
    // The generation is kept so that check() can tell a controller that has changed it since, even
    // if it is present again. The record's address serves as the opaque handle and stays put when
    // the vector grows, as each record is allocated on its own.
    handles.push_back(std::make_unique<Handle>(Handle { c, c->generation(), true, false, false }));
    return reinterpret_cast<usb_dev_handle*>(handles.back().get());
}

// Compares addresses without following the caller's pointer, so null or an unknown handle gives
// -EBADF. For an open handle, out is set before the -ENODEV test, which close() relies on.
int SimUsbBackend::check(usb_dev_handle* handle, Handle** out)
{
    for (const auto& h : handles) {
        if (reinterpret_cast<usb_dev_handle*>(h.get()) != handle)
            continue;
        if (!h->open)
            return -EBADF;
        *out = h.get();
        if (!h->controller->present() || h->controller->generation() != h->generation)
            return -ENODEV;
        return 0;
    }
    return -EBADF;
}

int SimUsbBackend::close(usb_dev_handle* handle)
{
    calls << QStringLiteral("close");
    Handle* h = nullptr;
    const int r = check(handle, &h);
    // Only -EBADF ends a close early: with -ENODEV h is already set, so the handle of a vanished
    // device can still be closed.
    if (r == -EBADF)
        return r;
    // The record is kept, not erased, so its address is not reused and a second close finds it
    // shut.
    h->open = false;
    h->claimed = false;
    return 0;
}

int SimUsbBackend::setConfiguration(usb_dev_handle* handle, int configuration)
{
    calls << QStringLiteral("setConfiguration");
    Handle* h = nullptr;
    if (const int r = check(handle, &h))
        return r;
    if (h->controller->faults().accessDeniedNow())
        return -EPERM;
    // Because of the short circuit, takeConfigurationRefusal() is called only when configuration 1
    // is asked for.
    if (configuration != 1 || h->controller->faults().takeConfigurationRefusal())
        return -EINVAL;
    h->configured = true;
    return 0;
}

int SimUsbBackend::claimInterface(usb_dev_handle* handle, int interface)
{
    calls << QStringLiteral("claim");
    Handle* h = nullptr;
    if (const int r = check(handle, &h))
        return r;
    if (interface != 0 || !h->configured)
        return -EINVAL;
    h->claimed = true;
    return 0;
}

int SimUsbBackend::releaseInterface(usb_dev_handle* handle, int interface)
{
    calls << QStringLiteral("release");
    Handle* h = nullptr;
    if (const int r = check(handle, &h))
        return r;
    // Releasing twice fails, whereas claiming twice succeeds.
    if (interface != 0 || !h->claimed)
        return -EINVAL;
    h->claimed = false;
    return 0;
}

int SimUsbBackend::controlMsg(
    usb_dev_handle* handle, int requestType, int request, int value, int index, char* bytes, int size, int)
{
    Handle* h = nullptr;
    if (const int r = check(handle, &h))
        return r;
    // A negative size has to stop here, since QByteArray would take it to mean a null-terminated
    // string. Null bytes pass only with size 0.
    if (size < 0 || (size > 0 && !bytes))
        return -EINVAL;
    if (requestType == 0x40)
        return h->controller->controlOut(request, value, index, QByteArray(bytes, size));
    if (requestType == 0xC0)
        return h->controller->controlIn(request, value, index, bytes, size);
    return -EPIPE;
}

int SimUsbBackend::bulkRead(usb_dev_handle* handle, int endpoint, char* bytes, int size, int)
{
    Handle* h = nullptr;
    if (const int r = check(handle, &h))
        return r;
    // The high bit of 0x81 marks an IN endpoint, so reads go to 0x81 and writes to 0x02.
    if (endpoint != 0x81 || !h->claimed || !bytes || size <= 0)
        return -EINVAL;
    return h->controller->bulkIn(bytes, size);
}

int SimUsbBackend::bulkWrite(usb_dev_handle* handle, int endpoint, const char* bytes, int size, int)
{
    Handle* h = nullptr;
    if (const int r = check(handle, &h))
        return r;
    if (endpoint != 0x02 || !h->claimed || !bytes || size <= 0)
        return -EINVAL;
    return h->controller->bulkOut(QByteArray(bytes, size));
}

int SimUsbBackend::getDescriptor(
    usb_dev_handle* handle, unsigned char type, unsigned char index, void* buffer, int size)
{
    // Logged before any check, so failed requests show up too; index 2 gives "getDescriptor:2".
    calls << QStringLiteral("getDescriptor:%1").arg(int(index));
    Handle* h = nullptr;
    if (const int r = check(handle, &h))
        return r;
    if (type != 3 || !buffer || size <= 0)
        return -EINVAL;
    return h->controller->stringDescriptor(index, static_cast<char*>(buffer), size);
}
