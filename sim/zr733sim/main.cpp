// zr733sim: a simulated ZR733 controller reached over TCP, for trying the
// program without hardware. Listens until it is stopped (Ctrl+C or a
// signal) and prints the address and handshake port it listens on. With
// --config it starts holding the configuration of a file, as if sent to it.

#include "sim/sim_choices.h"
#include "sim/sim_config_file.h"
#include "sim/sim_controller.h"
#include "sim/sim_tcp_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <cstdio>

namespace {
QString tr(const char* text) { return QCoreApplication::translate("zr733sim", text); }

// Returns the exit status so that main can report and leave in one statement. The message goes to
// stderr, which keeps stdout for the line that scripts read.
int fail(const QString& message)
{
    std::fprintf(stderr, "zr733sim: %s\n", qPrintable(message));
    return 2;
}
} // namespace

// Options are checked one after another and the first bad one ends the program. Listening comes
// last, so no port is opened until all of them have been accepted.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zr733sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(tr("A simulated ZR733 controller reached over TCP."));
    parser.addHelpOption();
    const QCommandLineOption listenOption(QStringLiteral("listen"), tr("Address to listen on (default 127.0.0.1)."),
        tr("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption portOption(QStringLiteral("port"),
        tr("Handshake port (default 49160; 0 takes any free port)."), tr("port"), QStringLiteral("49160"));
    const QCommandLineOption serialOption(QStringLiteral("serial"), tr("Serial number of the controller."),
        tr("serial"), QString::fromLatin1(sim::simDefaultSerial));
    const QCommandLineOption firmwareOption(QStringLiteral("firmware"), tr("Firmware version as major.minor.build."),
        tr("version"),
        QStringLiteral("%1.%2.%3").arg(sim::simDefaultFwMajor).arg(sim::simDefaultFwMinor).arg(sim::simDefaultFwBuild));
    const QCommandLineOption configOption(QStringLiteral("config"),
        tr("Start with the configuration of this file (.cfg733, .zrg or old-style .cfg) in the controller, as if it "
           "had been sent."),
        tr("file"));
    const QCommandLineOption delayOption(QStringLiteral("answer-delay"),
        tr("Answer every request this many milliseconds late, as over a slow link (default 0)."), tr("ms"),
        QStringLiteral("0"));
    parser.addOptions({ listenOption, portOption, serialOption, firmwareOption, configOption, delayOption });
    // Exits by itself on --help or an unknown option; below this, an option that was not given
    // yields its default.
    parser.process(app);

    // setAddress() parses numeric addresses only, so a host name such as localhost is refused.
    QHostAddress address;
    if (!address.setAddress(parser.value(listenOption)))
        return fail(tr("not an address: %1").arg(parser.value(listenOption)));
    bool ok = false;
    // The upper bound keeps the later cast to quint16 from wrapping: 65535 passes, 65536 does not.
    // 0 passes too, which is why the line printed at the end asks the server for its port.
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 0xFFFF)
        return fail(tr("not a port: %1").arg(parser.value(portOption)));
    // Latin-1 and UTF-8 bytes agree only for ASCII text, so é, one byte against two, is refused,
    // and the length in characters is then also the length in bytes.
    const QString serial = parser.value(serialOption);
    // The serial goes back as text after a 2-byte word, 20 bytes at most.
    if (serial.isEmpty() || serial.size() > 18 || serial.toLatin1() != serial.toUtf8())
        return fail(tr("the serial must be 1 to 18 plain characters: %1").arg(serial));
    // The digit limits keep toInt() from overflowing, and the range test below protects the casts
    // to qint8 and qint16: 1.200.5 fits the pattern but is refused because 200 is above 127.
    const QRegularExpressionMatch version = QRegularExpression(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,5})$"))
                                                .match(parser.value(firmwareOption));
    if (!version.hasMatch() || version.captured(1).toInt() > 127 || version.captured(2).toInt() > 127
        || version.captured(3).toInt() > 32767)
        return fail(tr("the firmware version must be major.minor.build (0-127, 0-127, 0-32767): %1")
                        .arg(parser.value(firmwareOption)));

    // Declared before the server that is given its address, so it is destroyed after it.
    SimController controller(serial);
    controller.setFirmwareVersion(
        qint8(version.captured(1).toInt()), qint8(version.captured(2).toInt()), qint16(version.captured(3).toInt()));
    // Loaded before the server listens, so the first client already finds the configuration in
    // place.
    if (parser.isSet(configOption)) {
        const QString file = parser.value(configOption);
        QString why;
        if (!loadSimConfigFile(&controller, file, &why))
            return fail(tr("cannot start with the configuration file %1: %2").arg(file, why));
    }
    const int delayMs = parser.value(delayOption).toInt(&ok);
    if (!ok || delayMs < 0 || delayMs > 60000)
        return fail(tr("the answer delay must be 0 to 60000 ms: %1").arg(parser.value(delayOption)));
    SimTcpServer server(SimTcpServer::deviceFor(&controller));
    // Set before listen(), so the delay holds from the first answer. With 250 the two fields
    // become 250 and -1, with the default 0 they are 0 and 0.
    server.faults().answerDelayMs = delayMs;
    server.faults().delayedAnswers = delayMs > 0 ? -1 : 0;
    if (!server.listen(address, quint16(port)))
        return fail(tr("cannot listen on %1 port %2: %3").arg(address.toString()).arg(port).arg(server.errorText()));
    // Scripts read this line to learn the port.
    std::printf("zr733sim listening on %s port %u\n", qPrintable(address.toString()), unsigned(server.handshakePort()));
    // Output to a pipe or file is buffered and exec() keeps running, so without the flush a
    // waiting script would not see the line.
    std::fflush(stdout);
    return app.exec();
}
