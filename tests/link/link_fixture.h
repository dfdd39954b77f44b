#pragma once
// A configuration object whose USB transport runs over simulated
// controllers on a fake bus, on the virtual clock, with scripted prompts.

#include "link/usb/t_thread_usb_device.h"
#include "model/zr733_controller_class.h"
#include "sim/sim_controller.h"
#include "sim/sim_usb_backend.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/virtual_pacer.h"

#include <memory>
#include <vector>

namespace serials {
inline const QString a = QStringLiteral("02DD0733-0001");
inline const QString b = QStringLiteral("02DD0733-0002");
inline const QString c = QStringLiteral("02DD0733-0003");
inline const QString factory = QStringLiteral("02DD0000-0000");
} // namespace serials

class LinkFixture
{
public:
    LinkFixture()
    {
        setTransportMaker([this] { return new t_threadUsbDevice(&bus); });
    }
    ~LinkFixture()
    {
        release();
        setTransportMaker(nullptr);
    }

    SimController* add(const QString& serial, int busNumber = 0)
    {
        sims.push_back(std::make_unique<SimController>(serial));
        bus.attach(sims.back().get(), busNumber);
        return sims.back().get();
    }

    // The run's configuration object, its transport on the fake bus.
    zr733_controller_class* object()
    {
        if (!obj) {
            obj = std::make_unique<zr733_controller_class>();
            zr733_controller = obj.get();
        }
        return obj.get();
    }
    t_threadDevice* transport() { return object()->device; }

    // Opens the transport directly (the protocol's own connect comes on top).
    bool open()
    {
        if (transport()->connect() != 733)
            return false;
        object()->connected = 1;
        return true;
    }

    void release()
    {
        if (zr733_controller == obj.get())
            zr733_controller = nullptr;
        obj.reset();
    }

    VirtualPacer clock;
    FakePrompt prompts;
    std::vector<std::unique_ptr<SimController>> sims;
    SimUsbBackend bus;
    std::unique_ptr<zr733_controller_class> obj;
};
