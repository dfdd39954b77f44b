#include "app/tcp_module.h"

#include <QDir>
#include <QLibrary>

#include <cstdio>

QString tcpModulePath(const QString& dir) { return QDir(dir).filePath(QStringLiteral("Orvanta733_tcp")); }

bool installTcpTransportModule(const QString& dir)
{
    if (qEnvironmentVariable("ZR733_TCP").trimmed().isEmpty())
        return false;
    // Every symbol resolved at once: a module that does not fit this
    // program fails here, with a message, not at the first connect. It
    // stays loaded for the rest of the run (QLibrary does not unload it).
    QLibrary module(tcpModulePath(dir));
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    using Install = bool (*)();
    const auto install = module.load() ? reinterpret_cast<Install>(module.resolve("zr733_install_tcp_transport")) : nullptr;
    if (!install) {
        std::fprintf(stderr, "ZR733_TCP ignored: the TCP transport module could not be opened (%s)\n",
            qPrintable(module.errorString()));
        return false;
    }
    return install();
}
