// The entry of the TCP transport module (Orvanta733_tcp), which the program
// opens only when ZR733_TCP asks for a controller over TCP. Everything else
// the transport uses (its base class, the transport maker) is the
// program's own, reached through the symbols the program exports.

#include "link/tcp/tcp_target.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT bool zr733_install_tcp_transport()
{
    return installTcpTransportFromEnvironment();
}
