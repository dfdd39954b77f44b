// The simulated controller started with the configuration of a file: the
// memory holds what a send of that file's configuration leaves there, a read
// gives the file's configuration back, and a file that is missing, refused
// or damaged is refused with its reason and leaves the memory alone. Also
// the simulator program's --config option end to end.

#include "config_show.h"
#include "link/tcp/t_thread_tcp_device.h"
#include "link_fixture.h"
#include "sim/sim_config_file.h"
#include "tests/support/file_bytes.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Compared character for character with the first prompt in loadedAsSent, so the line break and
// the four spaces are part of the expected text.
const QString readFileOk = QStringLiteral("Data read from file\n    successful!");

// The memory of a controller nobody has sent anything.
QByteArray blankMemory() { return QByteArray(SimConfigMemory::memorySize, char(0xFF)); }
} // namespace

// initTestCase writes three good files into one temporary directory that the tests share. The
// other methods read those files and put their own variants under different names, so the tests do
// not depend on one another's order.
class TestSimConfigFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadedAsSent_data();
    void loadedAsSent();
    void refused_data();
    void refused();
    void programHelp();
    void programRefusesFile_data();
    void programRefusesFile();
    void programServesFile();

private:
    // Only builds the name. Nothing is created or checked, which the rows for missing files rely
    // on.
    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes the recognisable configuration to `name`.
    void writeShow(const QString& name, bool oldStyle);

    // Lives as long as the test object; the directory and the files in it are removed when that
    // object is destroyed.
    QTemporaryDir dir;
};

// Qt Test calls this once before the test functions and runs none of them if a check fails here. A
// failed check inside writeShow returns from that helper only, but the recorded failure still
// stops the run.
void TestSimConfigFile::initTestCase()
{
    QVERIFY(dir.isValid());
    writeShow(QStringLiteral("show.cfg733"), false);
    writeShow(QStringLiteral("show.zrg"), false);
    writeShow(QStringLiteral("show.cfg"), true);
}

void TestSimConfigFile::writeShow(const QString& name, bool oldStyle)
{
    // No controller is added to this fixture: the file is written from the program's model alone,
    // without a link.
    LinkFixture f;
    zr733_controller_class* source = f.object();
    buildShow(source, 733);
    // loadedAsSent expects this description to be empty after a read from the controller, so it
    // marks something that a read does not bring back.
    source->sceneDesc[1] = QStringLiteral("first scene");
    // The answer has to be in the queue before the write starts, because the question comes up
    // while the write runs.
    f.prompts.answers.enqueue(int(QMessageBox::Yes)); // the old-style question
    QVERIFY(source->write_confDataToFile(path(name), oldStyle));
}

void TestSimConfigFile::loadedAsSent_data()
{
    // The names are those of the files written by initTestCase.
    QTest::addColumn<QString>("file");
    QTest::newRow("current format") << "show.cfg733";
    QTest::newRow("current format, .zrg") << "show.zrg";
    QTest::newRow("old style") << "show.cfg";
}

// Fills two controllers by two routes and expects the same memory: one gets the file through the
// program's own read and send, the other directly through loadSimConfigFile. The program then
// reads the second controller to show that the loaded memory works over the link too.
void TestSimConfigFile::loadedAsSent()
{
    QFETCH(QString, file);
    // What a send of the file's configuration leaves in a controller.
    QByteArray sent;
    {
        // The inner scope ends this fixture before the next one is made; only the bytes in `sent`
        // are carried over.
        LinkFixture f;
        SimController* s = f.add(serials::a);
        zr733_controller_class* o = f.object();
        QCOMPARE(o->read_confDataFromFile(path(file)), ConfigReadResult::Loaded);
        o->setConnection(true);
        o->send_alldata();
        QCOMPARE(f.prompts.texts(), (QStringList { readFileOk, sendOk }));
        sent = s->configMemory().bytes();
    }

    LinkFixture f;
    SimController* s = f.add(serials::b);
    // Filled beforehand so that the check after the load can tell an untouched string from one
    // that was merely cleared.
    QString why = QStringLiteral("untouched");
    QVERIFY(loadSimConfigFile(s, path(file), &why));
    QCOMPARE(why, QStringLiteral("untouched"));
    QVERIFY(s->configMemory().bytes() == sent);
    // The load spoke to nobody, and the prompt in force is back.
    QVERIFY(f.prompts.shown.isEmpty());
    // Addresses are compared, so any other prompt object left in force by the load would fail
    // here.
    QCOMPARE(&prompt(), static_cast<Prompt*>(&f.prompts));
    // The bytes have changed by now, yet nothing is listed as written: a load from a file is not
    // recorded as a write.
    QVERIFY(s->configMemory().written.isEmpty());

    // A read by the program gives the file's configuration back.
    zr733_controller_class* target = f.object();
    target->setConnection(true);
    target->read_alldata();
    QCOMPARE(f.prompts.texts(), QStringList { readOk });
    const QByteArray got = imageOf(*target);
    // The comparison stops at notRead and resumes at 0x10000. Bytes between the two may differ
    // without failing the test.
    QVERIFY(got.left(int(notRead)) == sent.left(int(notRead)));
    QVERIFY(got.mid(0x10000) == sent.mid(0x10000));
    checkShowModel(target, true);
    QCOMPARE(target->sceneDesc[1], QString());
}

void TestSimConfigFile::refused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage"); // what is done to a good file first
    QTest::addColumn<QString>("reason");
    // With no damage named, refused() writes no file at all, so the path does not exist.
    QTest::newRow("missing") << "absent.cfg733" << QString() << "no such file";
    QTest::newRow("a folder") << "folder.cfg733"
                              << "folder"
                              << "not a file";
    QTest::newRow("empty") << "empty.cfg733"
                           << "empty"
                           << "File corrupted.";
    QTest::newRow("cut in half") << "half.cfg733"
                                 << "half"
                                 << "File corrupted.";
    QTest::newRow("a byte changed") << "flipped.cfg733"
                                    << "flip"
                                    << "File corrupted.";
    QTest::newRow("old style, cut") << "half.cfg"
                                    << "half"
                                    << "File corrupted.";
    QTest::newRow("oldest format") << "oldest.cfg"
                                   << "oldest"
                                   << "previous version of configuration";
    QTest::newRow("not a configuration") << "notes.zrg"
                                         << "text"
                                         << "File corrupted.";
}

void TestSimConfigFile::refused()
{
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    // The prefix keeps the damaged copies apart from the good files that other tests still need.
    const QString target = path(QStringLiteral("refused-") + file);
    // "half.cfg" ends with ".cfg" and starts from the old-style file; "half.cfg733" does not and
    // starts from the current one.
    const QByteArray good = readAll(
        path(file.endsWith(QLatin1String(".cfg")) ? QStringLiteral("show.cfg") : QStringLiteral("show.cfg733")));
    // Guards the damage steps below: with an empty read, halving would change nothing and the
    // flipped index would be out of range.
    QVERIFY(good.size() > 1000);
    if (damage == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(target));
    } else if (damage == QLatin1String("empty")) {
        writeAll(target, QByteArray());
    } else if (damage == QLatin1String("half")) {
        writeAll(target, good.left(good.size() / 2));
    } else if (damage == QLatin1String("flip")) {
        QByteArray bytes = good;
        // Changes one bit at two fifths of the file, index 400 for 1000 bytes. XOR with 0x10
        // always gives a different byte, and the length stays the same, so only a check of the
        // content can notice it.
        bytes[bytes.size() * 2 / 5] = char(bytes.at(bytes.size() * 2 / 5) ^ 0x10);
        writeAll(target, bytes);
    } else if (damage == QLatin1String("oldest")) {
        // The rest is mere filler, so the first line has to be enough to get the reason about a
        // previous version instead of "File corrupted.".
        writeAll(target, QByteArray("Zr733CFG\r\n") + QByteArray(4000, 'x'));
    } else if (damage == QLatin1String("text")) {
        writeAll(target, QByteArray("Shopping list\nlamps\ncables\n"));
    }
    const QByteArray fileBefore = readAll(target);

    LinkFixture f;
    SimController* s = f.add(serials::a);
    QString why;
    QVERIFY(!loadSimConfigFile(s, target, &why));
    QVERIFY2(why.contains(reason), qPrintable(why));
    // The reason must be a single line, unlike prompt texts such as readFileOk.
    QVERIFY(!why.contains(QLatin1Char('\n')));
    // A new controller's memory is all 0xFF, so even a partly applied load would show here.
    QVERIFY(s->configMemory().bytes() == blankMemory());
    QVERIFY(f.prompts.shown.isEmpty());
    QCOMPARE(&prompt(), static_cast<Prompt*>(&f.prompts));
    QCOMPARE(readAll(target), fileBefore);
}

namespace {
struct Run
{
    // Stays -1 when the program did not start, did not end in time or crashed; this satisfies
    // neither the 0 of programHelp nor the positive code of programRefusesFile.
    int exitCode = -1;
    QString out, err;
};

// Runs the simulator program to its end (it stops by itself only when it
// refuses to start).
Run runSimulator(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral(ZR733SIM), arguments);
    Run r;
    // A simulator that accepts its arguments keeps serving, so the time limit is what ends the
    // wait. The process is then killed to leave none behind.
    if (!p.waitForStarted(10000) || !p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished(5000);
        r.err = QStringLiteral("did not end by itself");
        return r;
    }
    // The exit code means nothing after a crash, so a crash must not pass for a refusal.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}
} // namespace

void TestSimConfigFile::programHelp()
{
    const Run r = runSimulator({ QStringLiteral("--help") });
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.out.contains(QLatin1String("--config <file>")), qPrintable(r.out));
}

void TestSimConfigFile::programRefusesFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    // The full path goes into the row because the program gets it as an argument and its error
    // text must contain it.
    QTest::newRow("missing") << path(QStringLiteral("nowhere.cfg733")) << "no such file";
    QTest::newRow("damaged") << path(QStringLiteral("program-half.cfg733")) << "File corrupted.";
}

void TestSimConfigFile::programRefusesFile()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    // The reason also selects the preparation: the "missing" row must not have its file created.
    if (reason != QLatin1String("no such file")) {
        const QByteArray good = readAll(path(QStringLiteral("show.cfg733")));
        writeAll(file, good.left(good.size() / 2));
    }
    const Run r = runSimulator({ QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--config"), file });
    QVERIFY2(r.exitCode > 0, qPrintable(r.err));
    QVERIFY2(r.err.contains(file), qPrintable(r.err));
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    // No server was started.
    QVERIFY(!r.out.contains(QLatin1String("listening")));
}

void TestSimConfigFile::programServesFile()
{
    QProcess p;
    p.start(QStringLiteral(ZR733SIM),
        { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--config"),
            path(QStringLiteral("show.zrg")) });
    QVERIFY(p.waitForStarted(10000));
    // The port comes in the one line the program prints once it listens.
    QByteArray line;
    // Output can arrive in pieces, so they are joined until a line break is there. The loop also
    // ends after ten seconds without output or when the program exits.
    while (!line.contains('\n') && p.waitForReadyRead(10000))
        line += p.readAllStandardOutput();
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1 port (\\d+)"))
                                          .match(QString::fromLatin1(line));
    // QFAIL returns from the method at once, so the process has to be ended before it.
    if (!m.hasMatch()) {
        p.kill();
        p.waitForFinished(5000);
        QFAIL(qPrintable(
            QStringLiteral("no port announced: ") + QString::fromLocal8Bit(line + p.readAllStandardError())));
    }
    const quint16 port = quint16(m.captured(1).toUInt());

    // Declared ahead of the controller object and therefore destroyed after it.
    VirtualPacer clock;
    FakePrompt prompts;
    // Set before the controller object exists, so whenever that object asks for a transport it
    // gets a TCP one aimed at the announced port.
    setTransportMaker([port] {
        auto* d = new t_threadTcpDevice;
        d->setHandshakePort(port);
        d->setHost(QStringLiteral("127.0.0.1"));
        return d;
    });
    auto target = std::make_unique<zr733_controller_class>();
    zr733_controller = target.get();
    target->setConnection(true);
    // Kept in a variable because a failing QVERIFY would return here and skip the clean-up below.
    const bool connected = target->isConnected();
    if (connected)
        target->read_alldata();
    // Our own simulator goes before anything can fail.
    zr733_controller = nullptr;
    // The maker and the global pointer outlive this method, so both are reset before the first
    // check that could return early.
    setTransportMaker(nullptr);
    p.kill();
    p.waitForFinished(5000);
    QVERIFY(connected);
    QCOMPARE(prompts.texts(), QStringList { readOk });
    checkShowModel(target.get(), true);
}

QTEST_MAIN(TestSimConfigFile)
#include "tst_sim_config_file.moc"
