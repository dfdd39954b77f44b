#pragma once
// Where to reach a controller (or the simulator) over TCP instead of USB:
// "host" or "host:port", the port being the handshake port. Read from the
// environment variable ZR733_TCP at start; not a setting of the program.

#include "t_thread_tcp_device.h"

#include <QString>

struct TcpTarget
{
    QString host;
    quint16 port = t_threadTcpDevice::defaultHandshakePort;
};

// "host", "host:port", "[v6 address]:port" or a bare IPv6 address. False
// for an empty text, an empty host or a port that is not 1..65535.
bool parseTcpTarget(const QString& text, TcpTarget* out);

// A TCP transport aimed at `target`, not yet connected.
t_threadDevice* makeTcpTransport(const TcpTarget& target);

// When ZR733_TCP names a target, makes every new transport a TCP one aimed
// at it and says so on the standard error; a malformed value is reported
// and ignored. True when the TCP transport was installed.
bool installTcpTransportFromEnvironment();
