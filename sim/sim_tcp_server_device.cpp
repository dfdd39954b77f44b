// The server's side of the wire over the simulated controller core.

#include "sim_controller.h"
#include "sim_tcp_server.h"

// Each entry captures the bare pointer and forwards to the controller, so the returned table is
// usable only while `c` lives. The optional entries are filled too, which lets the server follow
// restarts and absence. The lambdas take no lock themselves; callers hold the server's mutex.
SimTcpServer::Device SimTcpServer::deviceFor(SimController* c)
{
    Device d;
    d.controlOut = [c](int request, int value, int index, const QByteArray& data) {
        return c->controlOut(request, value, index, data);
    };
    d.controlIn = [c](int request, int value, int index, char* buffer, int length) {
        return c->controlIn(request, value, index, buffer, length);
    };
    d.bulkOut = [c](const QByteArray& packet) { return c->bulkOut(packet); };
    d.bulkIn = [c](char* buffer, int length) { return c->bulkIn(buffer, length); };
    d.deviceType = [c] { return c->deviceType(); };
    d.serial = [c] { return c->serial(); };
    d.present = [c] { return c->present(); };
    d.generation = [c] { return c->generation(); };
    d.gone = [c] { return c->gone(); };
    return d;
}
