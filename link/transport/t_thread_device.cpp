#include "t_thread_device.h"

t_threadDevice::t_threadDevice(QObject* parent)
    : QThread(parent)
{
    // A transport whose thread ran and finished cleans itself up.
    QObject::connect(this, &QThread::finished, this, &QObject::deleteLater);
}

t_threadDevice::~t_threadDevice() = default;

namespace {
TransportMaker& maker()
{
    static TransportMaker m;
    return m;
}
} // namespace

void setTransportMaker(TransportMaker m) { maker() = std::move(m); }

t_threadDevice* makeTransport()
{
    if (maker())
        if (t_threadDevice* d = maker()())
            return d;
    return new t_noDevice;
}
