// The run command starts the program in a folder of the user's own, outside
// the build tree: made when missing, holding the translations just built,
// where the parameters file and the shows stay across rebuilds; file names
// given on its line are found from the folder the command was typed in;
// without a fixtures library of the person's own the program is given the
// example library of the source tree.
// The real scripts/run.sh runs over a build tree of stand-ins: a program
// that writes down its working folder and its arguments, a cmake that
// builds nothing, and an `id` that is no root's, so that nothing is built,
// installed or started for real.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void writeFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// What the stand-in program wrote: its working folder, then one argument a line.
struct program_start
{
    bool started = false;
    QString folder;
    QStringList arguments;
};

class run_fixture
{
public:
    run_fixture()
    {
        QVERIFY(dir.isValid());
        root = QFileInfo(dir.path()).canonicalFilePath();
        QDir(root).mkpath(QStringLiteral("home"));
        QDir(root).mkpath(QStringLiteral("caller"));
        writeFile(root + QStringLiteral("/bin/cmake"), "#!/bin/sh\nexit 0\n", true);
        writeFile(root + QStringLiteral("/bin/id"), "#!/bin/sh\necho 1000\n", true);
        build(QByteArrayLiteral("1"));
    }

    QString root;
    QString buildDir() const { return root + QStringLiteral("/build"); }
    QString callerDir() const { return root + QStringLiteral("/caller"); }
    QString homeDir() const { return root + QStringLiteral("/home"); }

    // A build whose translations carry `release` in their bytes.
    void build(const QByteArray& release)
    {
        const QString app = buildDir() + QStringLiteral("/app/");
        writeFile(app + QStringLiteral("Orvanta733"),
            "#!/bin/bash\n{ pwd -P; printf '%s\\n' \"$@\"; } >\"$ZR_STARTED\"\n", true);
        writeFile(app + QStringLiteral("Orvanta733_de.qm"), "de " + release);
        writeFile(app + QStringLiteral("Orvanta733_ru.qm"), "ru " + release);
        writeFile(buildDir() + QStringLiteral("/sim/zr733sim"), "#!/bin/sh\nexit 1\n", true);
        // The packages were found: nothing asks the package manager.
        const QString found = buildDir() + QStringLiteral("/.packages_found");
        writeFile(found, QByteArray());
        QFile stamp(found);
        QVERIFY(stamp.open(QIODevice::ReadWrite));
        QVERIFY(stamp.setFileTime(QDateTime::currentDateTime().addYears(50), QFileDevice::FileModificationTime));
    }

    // Runs the run command from the caller's folder; `home` empty leaves
    // ZR733_HOME unset.
    program_start run(const QStringList& arguments, const QString& home = QString(), int* exitCode = nullptr)
    {
        const QString started = root + QStringLiteral("/started.txt");
        QFile::remove(started);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), root + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("HOME"), homeDir());
        env.insert(QStringLiteral("ZR_BUILD_DIR"), buildDir());
        env.insert(QStringLiteral("ZR733_TCP"), QStringLiteral("127.0.0.1:1"));
        env.insert(QStringLiteral("ZR_STARTED"), started);
        env.remove(QStringLiteral("ZR733_HOME"));
        if (!home.isEmpty())
            env.insert(QStringLiteral("ZR733_HOME"), home);
        QProcess bash;
        bash.setProcessEnvironment(env);
        bash.setWorkingDirectory(callerDir());
        bash.start(QStringLiteral("bash"),
            QStringList { qEnvironmentVariable("ZR_SOURCE_DIR") + QStringLiteral("/scripts/run.sh") } + arguments);
        program_start result;
        if (!bash.waitForFinished(120000)) {
            bash.kill();
            bash.waitForFinished();
            qWarning("the run command did not end");
            return result;
        }
        if (exitCode)
            *exitCode = bash.exitStatus() == QProcess::NormalExit ? bash.exitCode() : -1;
        lastError = QString::fromLocal8Bit(bash.readAllStandardError());
        QFile file(started);
        if (!file.open(QIODevice::ReadOnly))
            return result;
        QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
        if (lines.size() > 1 && lines.last().isEmpty())
            lines.removeLast();
        result.started = !lines.isEmpty();
        result.folder = lines.value(0);
        result.arguments = lines.mid(1);
        return result;
    }

    QString lastError;

private:
    QTemporaryDir dir;
};

bool inside(const QString& path, const QString& folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The fixtures library the run command names when the person names none.
QString exampleLibrary() { return qEnvironmentVariable("ZR_SOURCE_DIR") + QStringLiteral("/examples/fixtures.fxl"); }

} // namespace

class TestRunFolder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void folderOfItsOwn_data();
    void folderOfItsOwn();
    void filesFromTheCallersFolder_data();
    void filesFromTheCallersFolder();
    void keptAcrossRebuilds();
    void folderInsideTheBuildRefused();
};

void TestRunFolder::initTestCase()
{
    QVERIFY2(QFileInfo::exists(qEnvironmentVariable("ZR_SOURCE_DIR") + QStringLiteral("/scripts/run.sh")),
        "scripts/run.sh not found: is ZR_SOURCE_DIR set?");
}

void TestRunFolder::folderOfItsOwn_data()
{
    QTest::addColumn<QString>("home"); // ZR733_HOME; "<root>" stands for the fixture's folder
    QTest::addColumn<QString>("expected"); // relative to the fixture's folder
    QTest::newRow("not chosen") << QString() << "home/Orvanta733";
    QTest::newRow("chosen") << "<root>/shows/mine"
                            << "shows/mine";
    QTest::newRow("chosen relative to the caller") << "mine"
                                                   << "caller/mine";
}

void TestRunFolder::folderOfItsOwn()
{
    QFETCH(QString, home);
    QFETCH(QString, expected);
    run_fixture f;
    home.replace(QStringLiteral("<root>"), f.root);
    const program_start start = f.run({}, home);
    QVERIFY2(start.started, qPrintable(f.lastError));
    const QString folder = f.root + QLatin1Char('/') + expected;
    QCOMPARE(start.folder, folder);
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY2(!inside(start.folder, f.buildDir()), qPrintable(start.folder));
    // The language list is built from the working folder's translations.
    for (const char* code : { "de", "ru" }) {
        const QString name = QStringLiteral("Orvanta733_%1.qm").arg(QLatin1String(code));
        QCOMPARE(fileBytes(folder + QLatin1Char('/') + name), fileBytes(f.buildDir() + QStringLiteral("/app/") + name));
    }
}

void TestRunFolder::filesFromTheCallersFolder_data()
{
    QTest::addColumn<QStringList>("given");
    // "<caller>" stands for the caller's folder, "<example>" for the example
    // library's path
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("configuration") << QStringList { "-c", "show.cfg733" }
                                   << QStringList { "-l", "<example>", "-c", "<caller>/show.cfg733" };
    QTest::newRow("in a folder below, option in capitals")
        << QStringList { "-L", "lib/fixtures.fxl" } << QStringList { "-L", "<caller>/lib/fixtures.fxl" };
    QTest::newRow("folder above, second letter counts") << QStringList { "-project",
        "../old.prj" } << QStringList { "-l", "<example>", "-project", "<caller>/../old.prj" };
    QTest::newRow("absolute stays") << QStringList { "-c", "/srv/shows/a.cfg733" }
                                    << QStringList { "-l", "<example>", "-c", "/srv/shows/a.cfg733" };
    QTest::newRow("all three, with others between")
        << QStringList { "-x", "loose", "-c", "a.zrg", "-l", "b.fxl", "-P", "c.prj" }
        << QStringList { "-x", "loose", "-c", "<caller>/a.zrg", "-l", "<caller>/b.fxl", "-P", "<caller>/c.prj" };
    QTest::newRow("a value that looks like an option")
        << QStringList { "-c", "-odd name" } << QStringList { "-l", "<example>", "-c", "<caller>/-odd name" };
    // The example library goes first, by its absolute path, unless the
    // person names a library of their own.
    QTest::newRow("nothing given") << QStringList() << QStringList { "-l", "<example>" };
    QTest::newRow("a library of one's own")
        << QStringList { "-l", "mine.fxl" } << QStringList { "-l", "<caller>/mine.fxl" };
    QTest::newRow("a library of one's own, long option in capitals") << QStringList { "-c", "a.zrg", "-LIBRARY",
        "/srv/mine.fxl" } << QStringList { "-c", "<caller>/a.zrg", "-LIBRARY", "/srv/mine.fxl" };
    QTest::newRow("a configuration named -l is no library")
        << QStringList { "-c", "-l" } << QStringList { "-l", "<example>", "-c", "<caller>/-l" };
}

void TestRunFolder::filesFromTheCallersFolder()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, expected);
    QVERIFY2(QFileInfo(exampleLibrary()).isFile(), qPrintable(exampleLibrary()));
    QVERIFY(QFileInfo(exampleLibrary()).isAbsolute());
    run_fixture f;
    const program_start start = f.run(given);
    QVERIFY2(start.started, qPrintable(f.lastError));
    expected.replaceInStrings(QStringLiteral("<caller>"), f.callerDir());
    expected.replaceInStrings(QStringLiteral("<example>"), exampleLibrary());
    QCOMPARE(start.arguments, expected);
    QVERIFY(start.folder != f.callerDir());
}

void TestRunFolder::keptAcrossRebuilds()
{
    run_fixture f;
    const program_start first = f.run({});
    QVERIFY2(first.started, qPrintable(f.lastError));
    // The user chose a language and saved a show.
    const QByteArray parameters = "<ini device=\"Zr733\">\n <lang>de</lang>\n</ini>\n";
    const QByteArray show = "a show of the user's own";
    writeFile(first.folder + QStringLiteral("/Zr733.zri"), parameters);
    writeFile(first.folder + QStringLiteral("/stage.cfg733"), show);

    const program_start second = f.run({});
    QCOMPARE(second.folder, first.folder);
    QCOMPARE(fileBytes(first.folder + QStringLiteral("/Zr733.zri")), parameters);
    QCOMPARE(fileBytes(first.folder + QStringLiteral("/stage.cfg733")), show);

    // The build folder removed and built afresh, with new translations.
    QVERIFY(QDir(f.buildDir()).removeRecursively());
    QCOMPARE(fileBytes(first.folder + QStringLiteral("/Zr733.zri")), parameters);
    QCOMPARE(fileBytes(first.folder + QStringLiteral("/stage.cfg733")), show);
    f.build(QByteArrayLiteral("2"));
    const program_start third = f.run({});
    QVERIFY2(third.started, qPrintable(f.lastError));
    QCOMPARE(third.folder, first.folder);
    QCOMPARE(fileBytes(first.folder + QStringLiteral("/Zr733.zri")), parameters);
    QCOMPARE(fileBytes(first.folder + QStringLiteral("/stage.cfg733")), show);
    QCOMPARE(fileBytes(first.folder + QStringLiteral("/Orvanta733_de.qm")), QByteArray("de 2"));
}

void TestRunFolder::folderInsideTheBuildRefused()
{
    run_fixture f;
    int exitCode = 0;
    const program_start start = f.run({}, f.buildDir() + QStringLiteral("/app"), &exitCode);
    QVERIFY2(!start.started, qPrintable(start.folder));
    QVERIFY(exitCode != 0);
    QVERIFY2(f.lastError.contains(QStringLiteral("ZR733_HOME")), qPrintable(f.lastError));
}

QTEST_GUILESS_MAIN(TestRunFolder)
#include "tst_run_folder.moc"
