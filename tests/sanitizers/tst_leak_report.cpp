// The leak checker of the sanitizer build tells the program's own leaks from
// those of libdbus-1, a system library that keeps its memory until the
// process ends: the test runs itself as a child that leaks on purpose,
// through a function of the program's own, inside libdbus-1, or both, and
// reads what LeakSanitizer says at the child's exit. Built only with
// ZR_SANITIZE.

#include "xml/xml_node.h"

#include <QProcess>
#include <QtTest>
#include <dlfcn.h>

namespace {

// Set in the child's environment: what the child leaks ("own", "library",
// "both").
const char childVariable[] = "ZR_LEAK_CHILD";
const char libraryName[] = "libdbus-1.so.3";

// A tree copied by the program's own code and dropped.
__attribute__((noinline)) void leakOwn()
{
    xml_node source;
    source.name = QStringLiteral("scene");
    static_cast<void>(xml_node::deepCopyAtLevel(source, 1).release());
}

// A message made by libdbus-1 and never given back, as the library keeps
// its connection's at exit.
__attribute__((noinline)) bool leakInLibrary()
{
    void* library = dlopen(libraryName, RTLD_NOW);
    if (!library)
        return false;
    using NewSignal = void* (*)(const char*, const char*, const char*);
    const auto newSignal = reinterpret_cast<NewSignal>(dlsym(library, "dbus_message_new_signal"));
    if (!newSignal)
        return false;
    void* volatile message = newSignal("/org/example/Leak", "org.example.Leak", "Dropped");
    const bool made = message != nullptr;
    message = nullptr;
    return made;
}

// Overwrites the stack the leaks were made on, so that no pointer left
// there keeps them reachable for the leak checker.
__attribute__((noinline)) void scrubStack()
{
    volatile char space[16384];
    for (size_t i = 0; i < sizeof space; ++i)
        space[i] = 0;
}

int runChild(const QByteArray& kind)
{
    if (kind == "own" || kind == "both")
        leakOwn();
    if ((kind == "library" || kind == "both") && !leakInLibrary())
        return 2;
    scrubStack();
    return 0;
}

// What LeakSanitizer said at a child's exit: its report of leaks, and apart
// from it the list of the suppressions it used.
struct LeakOutput
{
    QByteArray report;
    QByteArray suppressed;
};

LeakOutput split(const QByteArray& said)
{
    const qsizetype from = said.indexOf("Suppressions used:");
    if (from < 0)
        return { said, {} };
    qsizetype to = said.indexOf("\n---", from);
    if (to < 0)
        to = said.size();
    return { said.left(from) + said.mid(to), said.mid(from, to - from) };
}

} // namespace

class TestLeakReport : public QObject
{
    Q_OBJECT
private slots:
    void leaksTold_data();
    void leaksTold();
};

void TestLeakReport::leaksTold_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("own");
    QTest::addColumn<bool>("library");
    QTest::newRow("the program's own") << QStringLiteral("own") << true << false;
    QTest::newRow("inside libdbus-1") << QStringLiteral("library") << false << true;
    QTest::newRow("both") << QStringLiteral("both") << true << true;
}

void TestLeakReport::leaksTold()
{
    QFETCH(QString, kind);
    QFETCH(bool, own);
    QFETCH(bool, library);
    if (library && !dlopen(libraryName, RTLD_NOW))
        QSKIP("libdbus-1 is not installed: its leaks are not checked");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(childVariable), kind);
    // The checker on, whatever the run's options say (later options win).
    env.insert(
        QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QVERIFY(child.waitForFinished(120000));
    const QByteArray said = child.readAllStandardError();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() != 2, "libdbus-1 made no message to leak");

    const LeakOutput out = split(said);
    QVERIFY2(out.report.contains("ERROR: LeakSanitizer: detected memory leaks") == own, said.constData());
    QCOMPARE(child.exitCode() != 0, own);
    QVERIFY2(out.report.contains("xml_node::deepCopyAtLevel") == own, said.constData());
    QVERIFY2(!out.report.contains("libdbus-1.so"), said.constData());
    // Seen and suppressed, not merely absent.
    QVERIFY2(out.suppressed.contains("libdbus-1.so") == library, said.constData());
}

int main(int argc, char** argv)
{
    const QByteArray kind = qgetenv(childVariable);
    if (!kind.isEmpty())
        return runChild(kind);
    QCoreApplication app(argc, argv);
    TestLeakReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_leak_report.moc"
