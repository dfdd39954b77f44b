// Changing the interface language: the parameters file written for the next
// start, the language in use left alone, a file that cannot be written, the
// auxiliary windows closed first, and the window rebuilt by the loop under a
// small compiled translation; a number typed and not finished goes into the
// configuration first. Also the switch of the extra program entries.

#include "app/gui_class.h"
#include "app/language_rec.h"
#include "app/parameters_file.h"
#include "app/program_run.h"
#include "app/shown_page.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/settings/as_conf_widget.h"
#include "model/extra_entry.h"
#include "model/zr733_controller_class.h"
#include "tests/app/window_loop_driver.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/file_bytes.h"
#include "tests/support/group_box_click.h"
#include "visual/project/v_project.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {
const QString fileName = QStringLiteral("Zr733.zri");

const QByteArray fresh = "<ini device=\"Zr733\">\n <desc>Zr733 parameters file</desc>\n <lang>de</lang>\n"
                         " <lang_name>Deutsch</lang_name>\n</ini>\n";
} // namespace

class TestLanguageChange : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void parametersFile_data();
    void parametersFile();
    void parametersFileNotWritable();
    void languageInUseChangesNothing();
    void unwritableFileStillSwitches();
    void auxiliaryWindowsCloseFirst();
    void loopRebuildsTranslatedWindow();
    void activeScenesStayOff();
    void typedNumberKept();
    void programHeadingsTranslated();
    void entriesEnable_data();
    void entriesEnable();

private:
    void buildWindow();
    QTemporaryDir* dir = nullptr;
    QString oldDir;
    FakePrompt* fake = nullptr;
    QTranslator* german = nullptr;
};

void TestLanguageChange::init()
{
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    oldDir = QDir::currentPath();
    QDir::setCurrent(dir->path());
    fake = new FakePrompt;
    german = new QTranslator;
    QVERIFY(german->load(QStringLiteral(ZR_TEST_QM)));
    languageList = { language_rec { QStringLiteral("English"), QStringLiteral("en"), nullptr, nullptr },
        language_rec { QStringLiteral("Deutsch"), QStringLiteral("de"), german, nullptr } };
    installedLanguage = 0;
    requestedLanguage = -1;
}

void TestLanguageChange::buildWindow()
{
    startModel();
    new gui_class(zr733_controller, nullptr); // published in mainWindow
    mainWindow->show();
}

void TestLanguageChange::cleanup()
{
    QCoreApplication::removeTranslator(german);
    if (zr733_controller)
        tearDownModel(); // also deletes the translator through the list
    else
        delete german;
    german = nullptr;
    languageList.clear();
    installedLanguage = -1;
    requestedLanguage = -1;
    delete fake;
    QDir::setCurrent(oldDir);
    delete dir;
}

void TestLanguageChange::parametersFile_data()
{
    QTest::addColumn<QByteArray>("before"); // empty: no file
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("no file") << QByteArray() << fresh;
    QTest::newRow("another device") << QByteArray("<ini device=\"ZR800\">\n <lang>fr</lang>\n <x>1</x>\n</ini>\n")
                                    << fresh;
    QTest::newRow("device in other case") << QByteArray("<ini device=\"zr733\">\n <x>1</x>\n</ini>\n") << fresh;
    QTest::newRow("no device") << QByteArray("<ini>\n <x>1</x>\n</ini>\n") << fresh;
    QTest::newRow("no ini") << QByteArray("<setup device=\"Zr733\">\n <lang>pl</lang>\n</setup>\n") << fresh;
    QTest::newRow("same content") << fresh << fresh;
    QTest::newRow("extra leaves kept, other elements dropped")
        << QByteArray("<head/>\n<ini device=\"Zr733\" mode=\"x\">\n <lang>pl</lang>\n <theme>dark</theme>\n</ini>\n"
                      "<other>\n <x>1</x>\n</other>\n")
        << QByteArray("<ini device=\"Zr733\" mode=\"x\">\n <lang>de</lang>\n <theme>dark</theme>\n"
                      " <desc>Zr733 parameters file</desc>\n <lang_name>Deutsch</lang_name>\n</ini>\n");
    // The reader at start finds leaves in any letter case, the first one
    // first: an old "LANG" is replaced in its place, never left before a new "lang".
    QTest::newRow("leaves in capitals")
        << QByteArray("<ini device=\"Zr733\">\n <LANG>pl</LANG>\n <Lang_Name>Polski</Lang_Name>\n"
                      " <lang>fr</lang>\n</ini>\n")
        << QByteArray("<ini device=\"Zr733\">\n <lang>de</lang>\n <lang_name>Deutsch</lang_name>\n"
                      " <desc>Zr733 parameters file</desc>\n</ini>\n");
}

void TestLanguageChange::parametersFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    if (!before.isEmpty())
        writeAll(fileName, before);
    QVERIFY(writeParametersFile(fileName, QStringLiteral("de"), QStringLiteral("Deutsch")));
    QCOMPARE(readAll(fileName), after);
    const stored_language stored = readParametersFile(fileName);
    QCOMPARE(stored.code, QStringLiteral("de"));
    QCOMPARE(stored.name, QStringLiteral("Deutsch"));
}

void TestLanguageChange::parametersFileNotWritable()
{
    // A folder in the file's place cannot be replaced by a file.
    QVERIFY(QDir().mkdir(fileName));
    QVERIFY(!writeParametersFile(fileName, QStringLiteral("de"), QStringLiteral("Deutsch")));
    QVERIFY(QFileInfo(fileName).isDir());
}

void TestLanguageChange::languageInUseChangesNothing()
{
    const QByteArray stored = "<ini device=\"Zr733\">\n <lang>en</lang>\n</ini>\n";
    writeAll(fileName, stored);
    buildWindow();
    QWidget aux;
    aux.show();
    vis_project->visWindow = &aux;
    languageList[0].action->trigger();
    QCOMPARE(requestedLanguage, -1);
    QCOMPARE(readAll(fileName), stored);
    QVERIFY(aux.isVisible());
    QVERIFY(mainWindow->isVisible());
    QVERIFY(fake->shown.isEmpty());
    vis_project->visWindow = nullptr;
}

void TestLanguageChange::unwritableFileStillSwitches()
{
    QVERIFY(QDir().mkdir(fileName));
    buildWindow();
    languageList[1].action->trigger();
    QCOMPARE(fake->count(QStringLiteral("warning")), 1);
    QCOMPARE(fake->titles(), QStringList { QStringLiteral("Warning!") });
    QCOMPARE(fake->texts(), QStringList { QStringLiteral("Cannot write new language!") });
    QCOMPARE(requestedLanguage, 1);
}

void TestLanguageChange::auxiliaryWindowsCloseFirst()
{
    buildWindow();
    QWidget aux;
    aux.show();
    vis_project->visWindow = &aux;
    languageList[1].action->trigger();
    QVERIFY(!aux.isVisible());
    QCOMPARE(requestedLanguage, 1);
    QCOMPARE(readAll(fileName), fresh);
    vis_project->visWindow = nullptr;
}

void TestLanguageChange::loopRebuildsTranslatedWindow()
{
    writeAll(fileName, "<ini device=\"Zr733\">\n <lang>en</lang>\n <lang_name>English</lang_name>\n</ini>\n");
    requestedLanguage = 0;
    installedLanguage = -1;
    startModel();
    zr733_controller_class* model = zr733_controller;
    put16(model->confData, img::startupDelay, 4321);

    QStringList tabTitles;
    QStringList menuTitles;
    QList<QByteArray> files;
    int passes = 0;
    const int result = driveWindowLoop([&](int pass) {
        passes = pass;
        tabTitles << mainWindow->tabWidget_main->tabText(1);
        menuTitles << mainWindow->languageMenu->title();
        if (pass == 1) {
            languageList[1].action->trigger(); // to German: the loop ends, a new window comes
            files << readAll(fileName);
        } else {
            // German again, now in use: the window stays and the file too.
            writeAll(fileName, "untouched");
            languageList[1].action->trigger();
            QCOMPARE(requestedLanguage, -1);
            files << readAll(fileName);
            QTimer::singleShot(0, mainWindow, [] {
                if (mainWindow->isVisible())
                    mainWindow->close(); // the last window: the loop ends
            });
        }
    });

    QCOMPARE(result, 0);
    QCOMPARE(passes, 2);
    QCOMPARE(tabTitles, (QStringList { "Scenes", "Szenen" }));
    QCOMPARE(menuTitles, (QStringList { "&Language", "&Sprache" }));
    QCOMPARE(installedLanguage, 1);
    const QByteArray german = "<ini device=\"Zr733\">\n <lang>de</lang>\n <lang_name>Deutsch</lang_name>\n"
                              " <desc>Zr733 parameters file</desc>\n</ini>\n";
    QCOMPARE(files, (QList<QByteArray> { german, "untouched" }));
    QCOMPARE(zr733_controller, model);
    QCOMPARE(get16(model->confData, img::startupDelay), u16(4321));
}

// The window rebuilt in another language shows the same configuration: the
// active scenes the user switched off stay off, every control of their box
// disabled and the level-set tab closed, though the image has them all set.
void TestLanguageChange::activeScenesStayOff()
{
    writeAll(fileName, "<ini device=\"Zr733\">\n <lang>en</lang>\n <lang_name>English</lang_name>\n</ini>\n");
    requestedLanguage = 0;
    installedLanguage = -1;
    startModel();
    put16(zr733_controller->confData, img::asFirstScene, 0);
    put16(zr733_controller->confData, img::asFirstEvent, 5);
    put16(zr733_controller->confData, img::asControlChannel, 3);

    QList<bool> ticked;
    QStringList usable;
    QList<bool> levelSetTab;
    driveWindowLoop([&](int pass) {
        mainWindow->tabWidget_main->setCurrentIndex(mtActives);
        mainWindow->tabWidget_actives->setCurrentIndex(atSettings);
        as_conf_widget* page = mainWindow->activeScenesConf;
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow));
        ticked << page->isChecked();
        levelSetTab << mainWindow->tabWidget_actives->isTabEnabled(atCompound);
        if (pass == 1) {
            QVERIFY(page->applyButton->isEnabled());
            clickGroupBoxCheck(page);
            QVERIFY(!page->isChecked());
            languageList[1].action->trigger(); // to German: a new window comes
        } else {
            usable = enabledControls(page);
            mainWindow->close();
        }
    });

    QCOMPARE(ticked, (QList<bool> { true, false }));
    QCOMPARE(levelSetTab, (QList<bool> { true, false }));
    QCOMPARE(usable, QStringList());
}

// The chained event's number typed without Enter, then German chosen from
// the Language menu: the window goes, the number is in the configuration
// the next window shows.
void TestLanguageChange::typedNumberKept()
{
    startModel();
    put16(zr733_controller->confData, img::programChain, u16(evVirtual + 2)); // internal event 3
    new gui_class(zr733_controller, nullptr); // published in mainWindow
    mainWindow->show();
    mainWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow));
    QTabBar* tabs = mainWindow->tabWidget_main->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(mtPrograms).center());
    QSpinBox* box = mainWindow->programEditor->chainNumberBox;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("700"));
    languageList[1].action->trigger();
    QCOMPARE(requestedLanguage, 1);
    QCOMPARE(get16(zr733_controller->confData, img::programChain), u16(evVirtual + 699));
}

// The Programs page names the program chosen in the list in the language
// chosen, on each of its tabs: "Program:" beside the number on "Single
// Steps", "Program: n" over "Groupped Steps" and "Copying".
void TestLanguageChange::programHeadingsTranslated()
{
    writeAll(fileName, "<ini device=\"Zr733\">\n <lang>en</lang>\n <lang_name>English</lang_name>\n</ini>\n");
    requestedLanguage = 0;
    installedLanguage = -1;
    startModel();

    QList<QStringList> headings;
    driveWindowLoop([&](int pass) {
        mainWindow->tabWidget_main->setCurrentIndex(mtPrograms);
        aprogram_settings_widget* editor = mainWindow->programEditor;
        editor->programTable->setCurrentCell(511, 0);
        QStringList shown;
        for (int tab : { aprogram_settings_widget::tabSingleSteps, aprogram_settings_widget::tabGroupSteps,
                 aprogram_settings_widget::tabCopying }) {
            editor->editorTabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
        }
        // The single steps' caption stands just left of the number.
        const QLabel* number = editor->programNumberLabel;
        const auto* caption = qobject_cast<QLabel*>(
            number->parentWidget()->childAt(number->x() - 4, number->y() + number->height() / 2));
        QVERIFY(caption);
        shown << caption->text() + QLatin1Char(' ') + number->text() << editor->groupProgramLabel->text()
              << editor->copyProgramLabel->text();
        headings << shown;
        if (pass == 1) {
            languageList[1].action->trigger(); // to German: a new window comes
        } else {
            mainWindow->close();
        }
    });

    const QStringList english { "Program: 512", "Program: 512", "Program: 512" };
    const QStringList german { "Programm: 512", "Programm: 512", "Programm: 512" };
    QCOMPARE(headings, (QList<QStringList> { english, german }));
}

void TestLanguageChange::entriesEnable_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("entriesLeft");
    QTest::newRow("on from off") << 0xFFFF << int(Qt::Checked) << 512 << 2;
    QTest::newRow("on from 513") << 513 << int(Qt::Checked) << 512 << 2;
    QTest::newRow("on keeps 500") << 500 << int(Qt::Checked) << 500 << 2;
    QTest::newRow("on keeps 512") << 512 << int(Qt::Checked) << 512 << 2;
    QTest::newRow("off") << 500 << int(Qt::Unchecked) << 0xFFFF << 0;
    QTest::newRow("partly checked is off") << 500 << int(Qt::PartiallyChecked) << 0xFFFF << 0;
}

void TestLanguageChange::entriesEnable()
{
    QFETCH(int, before);
    QFETCH(int, state);
    QFETCH(int, after);
    QFETCH(int, entriesLeft);
    buildWindow();
    zr733_controller_class* model = zr733_controller;
    put16(model->confData, img::firstExtraProgram, u16(before));
    model->extraEntries << new extra_entry(3, 0, 510) << new extra_entry(4, 0, 511);
    mainWindow->entriesEnable(state);
    QCOMPARE(int(get16(model->confData, img::firstExtraProgram)), after);
    QCOMPARE(int(model->extraEntries.size()), entriesLeft);
    // The program editor offers the entries page as its fourth tab while they are on.
    QTabWidget* tabs = mainWindow->programEditor->editorTabs;
    QCOMPARE(tabs->indexOf(mainWindow->programEditor->entriesPage), state == Qt::Checked ? 3 : -1);
}

QTEST_MAIN(TestLanguageChange)
#include "tst_language_change.moc"
