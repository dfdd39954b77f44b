/*
 * Turns the text of an environment variable into a host and port and, when it parses, makes new
 * transports TCP ones aimed there. parseTcpTarget fills a TcpTarget, and the installed maker hands
 * that to makeTcpTransport whenever makeTransport runs. Transports made before the installation
 * are not affected.
 */
#include "tcp_target.h"

#include "t_thread_tcp_device.h"

#include <cstdio>

namespace {
bool parsePort(const QString& text, quint16* port)
{
    bool ok = false;
    const uint p = text.toUInt(&ok);
    if (!ok || p == 0 || p > 0xFFFF)
        return false;
    *port = quint16(p);
    return true;
}
} // namespace

bool parseTcpTarget(const QString& input, TcpTarget* out)
{
    const QString text = input.trimmed();
    TcpTarget t;
    if (text.startsWith(QLatin1Char('['))) {
        const int close = int(text.indexOf(QLatin1Char(']')));
        if (close < 0)
            return false;
        // In "[::1]:5000" the bracket closes at 4, so mid(1, 3) gives "::1" and the rest is
        // ":5000". With nothing after the bracket the default port stays.
        t.host = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty() && (!rest.startsWith(QLatin1Char(':')) || !parsePort(rest.mid(1), &t.port)))
            return false;
    } else if (text.count(QLatin1Char(':')) == 1) {
        // Two or more colons without brackets mean a bare v6 address, so "::1" is not split here.
        const int colon = int(text.indexOf(QLatin1Char(':')));
        t.host = text.left(colon);
        if (!parsePort(text.mid(colon + 1), &t.port))
            return false;
    } else {
        t.host = text; // a name, a v4 address or a bare v6 address
    }
    if (t.host.isEmpty())
        return false;
    *out = t;
    return true;
}

t_threadDevice* makeTcpTransport(const TcpTarget& target)
{
    auto* d = new t_threadTcpDevice;
    d->setHandshakePort(target.port);
    d->setHost(target.host);
    return d;
}

bool installTcpTransportFromEnvironment()
{
    const QString text = qEnvironmentVariable("ZR733_TCP");
    if (text.trimmed().isEmpty())
        return false;
    TcpTarget target;
    if (!parseTcpTarget(text, &target)) {
        // The program goes on with the USB transport main installed first.
        std::fprintf(stderr, "ZR733_TCP ignored: \"%s\" is not host[:port]; looking for the controller over USB\n",
            qPrintable(text));
        return false;
    }
    std::fprintf(stderr, "Controller over TCP: %s port %u\n", qPrintable(target.host), unsigned(target.port));
    // Captured by value: the local target is gone by the time the maker runs.
    setTransportMaker([target] { return makeTcpTransport(target); });
    return true;
}
