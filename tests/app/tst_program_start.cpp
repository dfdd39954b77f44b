// The program's start in a working directory of its own: the parameters
// file and the translation files there choose the language, the window is
// built in it with its pages where the editors expect them, and closing it
// ends the run.

#include "app/command_line.h"
#include "app/gui_class.h"
#include "app/language_rec.h"
#include "app/program_run.h"
#include "app/shown_page.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"
#include "visual/project/v_project.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

class TestProgramStart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsInStoredLanguage_data();
    void startsInStoredLanguage();
    void commandLineBeforeTheWindow();

private:
    QString startDir;
};

void TestProgramStart::initTestCase() { startDir = QDir::currentPath(); }

void TestProgramStart::cleanupTestCase() { QDir::setCurrent(startDir); }

void TestProgramStart::startsInStoredLanguage_data()
{
    QTest::addColumn<QByteArray>("parameters"); // empty: no file
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu"); // "&File" as the window's translator gives it

    QTest::newRow("stored de") << QByteArray("<ini device=\"Zr733\">\n <lang>de</lang>\n</ini>\n") << "de"
                               << "&Datei";
    QTest::newRow("no file: last translation") << QByteArray() << "fr"
                                               << "&Fichier";
    QTest::newRow("stored en") << QByteArray("<ini device=\"Zr733\">\n <lang>en</lang>\n</ini>\n") << "en"
                               << "&File";
}

void TestProgramStart::startsInStoredLanguage()
{
    QFETCH(QByteArray, parameters);
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* code : { "de", "fr" }) {
        const QString name = QStringLiteral("Orvanta733_%1.qm").arg(QLatin1String(code));
        QVERIFY(QFile::copy(QStringLiteral(ZR_QM_DIR "/") + name, dir.filePath(name)));
    }
    if (!parameters.isEmpty()) {
        QFile file(dir.filePath(QStringLiteral("Zr733.zri")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(parameters);
    }
    QVERIFY(QDir::setCurrent(dir.path()));

    FakePrompt fake;
    chooseStartLanguage();
    QCOMPARE(languageList.size(), 3);
    QVERIFY(requestedLanguage >= 0);
    QCOMPARE(languageList[requestedLanguage].code, language);
    // In force before the window: what a file named at start reports is
    // in the start language too.
    QCOMPARE(installedLanguage, requestedLanguage);
    QCOMPARE(QCoreApplication::translate("gui_class", "&File"), fileMenu);

    startModel();
    // A file named at start reports in the language the window comes up in,
    // and that language's translator is not left in place before the window.
    const QString file = dir.filePath(QStringLiteral("start.cfg733"));
    QVERIFY(zr733_controller->write_confDataToFile(file, false));
    fake.clear();
    applyCommandLine(scanCommandLine({ "prog", "-c", file }));
    const char* report = "Data read from file\n    successful!";
    const QTranslator* translator = languageList[requestedLanguage].translator;
    const QString expected = translator ? translator->translate("zr733_controller_class", report) : QString::fromLatin1(report);
    QVERIFY(language == QLatin1String("en") || expected != QLatin1String(report));
    QCOMPARE(fake.texts(), QStringList { expected });
    QCOMPARE(QCoreApplication::translate("zr733_controller_class", report), QString::fromLatin1(report));
    // A file that cannot be opened is named, with the reason, in that
    // language as well.
    const auto inLanguage = [translator](const char* text) {
        return translator ? translator->translate("zr733_controller_class", text) : QString::fromLatin1(text);
    };
    const QString absent = dir.filePath(QStringLiteral("absent.cfg733"));
    fake.clear();
    applyCommandLine(scanCommandLine({ "prog", "-c", absent }));
    const char* failed = "Data read from file\n       failed!\n\n%1:\n\"%2\"";
    const char* notFound = "File not found";
    QVERIFY(language == QLatin1String("en") || inLanguage(notFound) != QLatin1String(notFound));
    QCOMPARE(fake.texts(), QStringList { inLanguage(failed).arg(inLanguage(notFound), absent) });
    QString shownFileMenu;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QVERIFY(mainWindow);
        QVERIFY(mainWindow->isVisible());
        QCOMPARE(languageList[installedLanguage].code, language);
        QCOMPARE(mainWindow->tabWidget_main->currentWidget(), mainWindow->tab_scenes);
        QCOMPARE(mainWindow->tabWidget_main->widget(mtSettings), mainWindow->tab_settings);
        QCOMPARE(mainWindow->tabWidget_settings->widget(stOther), mainWindow->tab_settings_other);
        shownFileMenu = QCoreApplication::translate("gui_class", "&File");
        checked = true;
        mainWindow->close();
    });
    const int result = runWindowLoop();
    QCOMPARE(result, 0);
    QVERIFY(checked);
    QCOMPARE(shownFileMenu, fileMenu);
    QCOMPARE(requestedLanguage, -1);
    tearDownModel();
    QCOMPARE(mainWindow, nullptr);
    QCOMPARE(zr733_controller, nullptr);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("xml_report.log"))));
    QVERIFY(QDir::setCurrent(startDir));
}

void TestProgramStart::commandLineBeforeTheWindow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakePrompt fake;
    const QString first = dir.filePath(QStringLiteral("first.cfg733"));
    const QString second = dir.filePath(QStringLiteral("second.cfg733"));
    {
        zr733_controller_class source;
        source.confData[img::sceneLevel(7, 3)] = 201;
        source.sceneDesc[7] = QStringLiteral("opening");
        QVERIFY(source.write_confDataToFile(first, false));
        source.confData[img::sceneLevel(7, 3)] = 99;
        QVERIFY(source.write_confDataToFile(second, false));
    }
    fake.clear();

    startModel();
    QVERIFY(zr733_controller && vis_project);
    QSignalSpy reads(zr733_controller, &zr733_controller_class::readFileFinished);
    QTest::ignoreMessage(QtDebugMsg, "Bad parameter : -x");
    applyCommandLine(scanCommandLine({ "prog", "-l", "a.fxl", "-c", first, "-x", "-P", "old.zrp", "-L", "b.fxl" }));
    QCOMPARE(mainWindow, nullptr); // read with no window at all
    QCOMPARE(reads.count(), 1);
    QCOMPARE(zr733_controller->confData[img::sceneLevel(7, 3)], u8(201));
    QCOMPARE(zr733_controller->sceneDesc[7], QStringLiteral("opening"));
    QCOMPARE(fake.texts(), QStringList { QStringLiteral("Data read from file\n    successful!") });
    QCOMPARE(vis_project->libraryPath, QStringLiteral("b.fxl")); // the second -l replaces the first
    QCOMPARE(vis_project->projectPath, QStringLiteral("old.zrp"));
    {
        // The first window names the file read before it existed.
        gui_class window(zr733_controller, nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("Orvanta733 - first.cfg733"));
    }

    // A second -c reads a second file; a file that is not there is reported
    // and leaves the configuration as it was.
    applyCommandLine(scanCommandLine({ "prog", "-c", second, "-c", dir.filePath(QStringLiteral("none.cfg733")) }));
    QCOMPARE(zr733_controller->confData[img::sceneLevel(7, 3)], u8(99));
    // The window also read the library named by "-l" and told that it is not there.
    QCOMPARE(fake.titles().count(QStringLiteral("File error")), 1);
    QCOMPARE(fake.shown.size(), 4);
    QCOMPARE(fake.shown.last().text,
        "Data read from file\n       failed!\n\nFile not found:\n\"" + dir.filePath(QStringLiteral("none.cfg733"))
            + '"');
    QCOMPARE(zr733_controller->windowTitleText(), QStringLiteral("Orvanta733")); // no file after a failed read
    tearDownModel();
    QCOMPARE(vis_project, nullptr);
}

QTEST_MAIN(TestProgramStart)
#include "tst_program_start.moc"
