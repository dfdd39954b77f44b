// The main window's form: the tab tree that every editor relies on (object
// names, indexes, titles), the pages it opens on and its fixed sizes.

#include "app/shown_page.h"
#include "editors/settings/asettings_ired_tab.h"
#include "ui_mainwindow.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

// Sets up the generated form on a plain QMainWindow, without gui_class, so a failure here points
// at the form and not at the code that later fills it. Each test function and data row gets a
// newly built form from init(). The tab tree is checked twice: by object name, literal index and
// title in tabs(), and by the shown_page.h enumerators and the ui members in pageCounts(). The
// remaining tests cover geometry, fonts, size limits and the pages the form opens on.
class TestMainWindowForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tabs_data();
    void tabs();
    void tabWidgets_data();
    void tabWidgets();
    void pageCounts();
    void window();
    void openingPages();

private:
    QMainWindow* window_ = nullptr;
    // Holds plain pointers to widgets that window_ owns. They dangle after cleanup() until the
    // next init() runs setupUi() again.
    Ui::MainWindow ui;
};

void TestMainWindowForm::init()
{
    window_ = new QMainWindow;
    ui.setupUi(window_);
}

// Deleting the window takes all the form's widgets with it as its children, so nothing in ui may
// be deleted separately.
void TestMainWindowForm::cleanup()
{
    delete window_;
    window_ = nullptr;
}

// The indexes are written as numbers, not as the shown_page.h enumerators. If the form and the
// enumerators were reordered together, pageCounts() would still pass, but these rows would fail.
void TestMainWindowForm::tabs_data()
{
    QTest::addColumn<QString>("tabWidget");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");
    const struct
    {
        const char* tabWidget;
        int index;
        const char* page;
        const char* title;
    } rows[] = {
        {"tabWidget_main", 0, "tab_events", "Events"},
        {"tabWidget_main", 1, "tab_scenes", "Scenes"},
        {"tabWidget_main", 2, "tab_programs", "Programs"},
        {"tabWidget_main", 3, "tab_seqs", "Sequences"},
        {"tabWidget_main", 4, "tab_masks", "Masks"},
        {"tabWidget_main", 5, "tab_settings_visual", "Visual Project"},
        {"tabWidget_main", 6, "tab_actives", "Active scenes"},
        {"tabWidget_main", 7, "tab_settings", "Settings"},
        {"tabWidget_events", 0, "tab_events_inputs", "Inputs"},
        {"tabWidget_events", 1, "tab_events_dmx", "DMX Input"},
        {"tabWidget_events", 2, "tab_events_clock", "Clock"},
        {"tabWidget_events", 3, "tab_events_vkeys", "Internal Events"},
        {"tabWidget_events", 4, "tab_events_delays", "Delayed Events"},
        {"tabWidget_events", 5, "tab_events_ired", "Remote Control"},
        {"tabWidget_events", 6, "tab_events_dmxout", "DMX Output"},
        {"tabWidget_actives", 0, "tab_as_settngs", "Settings"},
        {"tabWidget_actives", 1, "tab_as_edit", "Compound scenes edition"},
        {"tabWidget_settings", 0, "tab_settings_Inputs", "Inputs"},
        {"tabWidget_settings", 1, "tab_settings_dmx", "DMX Output"},
        {"tabWidget_settings", 2, "tab_settings_dmxin", "DMX Input"},
        {"tabWidget_settings", 3, "tab_settings_ired", "Remote Control"},
        {"tabWidget_settings", 4, "tab_settings_descs", "Descriptions"},
        {"tabWidget_settings", 5, "tab_settings_other", "Other"},
    };
    // Builds a distinct label for each row, such as "tabWidget_main 0 tab_events", so that a
    // failure names the tab and a single row can be run by itself.
    for (const auto& r : rows)
        QTest::addRow("%s %d %s", r.tabWidget, r.index, r.page)
            << QString::fromLatin1(r.tabWidget) << r.index << QString::fromLatin1(r.page)
            << QString::fromLatin1(r.title);
}

void TestMainWindowForm::tabs()
{
    QFETCH(QString, tabWidget);
    QFETCH(int, index);
    QFETCH(QString, page);
    QFETCH(QString, title);
    // The search by object name is recursive, which is how the three inner tab widgets are found
    // inside pages of the main one.
    auto* tw = window_->findChild<QTabWidget*>(tabWidget);
    QVERIFY(tw);
    // An index past the last tab gives null, caught by the next check before the page is used.
    QWidget* w = tw->widget(index);
    QVERIFY(w);
    QCOMPARE(w->objectName(), page);
    QCOMPARE(tw->tabText(index), title);
    QCOMPARE(w->parentWidget()->parentWidget(), tw); // owned through the tab widget's stack
}

void TestMainWindowForm::tabWidgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("bold");
    QTest::newRow("main") << "tabWidget_main" << "centralwidget" << QRect(0, 0, 851, 701) << true;
    // The inner tab widgets keep the full width of 851 but are 20 pixels lower in height than the
    // main one, 681 against 701.
    QTest::newRow("events") << "tabWidget_events" << "tab_events" << QRect(0, 0, 851, 681) << true;
    QTest::newRow("actives") << "tabWidget_actives" << "tab_actives" << QRect(0, 0, 851, 681) << true;
    QTest::newRow("settings") << "tabWidget_settings" << "tab_settings" << QRect(0, 0, 851, 681) << true;
}

void TestMainWindowForm::tabWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, page);
    QFETCH(QRect, geometry);
    QFETCH(bool, bold);
    auto* tw = window_->findChild<QTabWidget*>(name);
    QVERIFY(tw);
    QCOMPARE(tw->parentWidget()->objectName(), page);
    QCOMPARE(tw->geometry(), geometry);
    QCOMPARE(tw->font().bold(), bold); // the actives' own font is inherited from its bold parent
    // QFont::family() returns the family that was asked for, not the one the system substitutes,
    // so this holds on machines without that font as well.
    QCOMPARE(tw->font().family(), QStringLiteral("MS Shell Dlg"));
    QVERIFY(tw->isEnabled());
}

// The exact counts, 8 + 7 + 2 + 6 = 23, match the 23 rows of tabs_data(). An added page that has
// no row there would show up here.
void TestMainWindowForm::pageCounts()
{
    QCOMPARE(ui.tabWidget_main->count(), 8);
    QCOMPARE(ui.tabWidget_events->count(), 7);
    QCOMPARE(ui.tabWidget_actives->count(), 2);
    QCOMPARE(ui.tabWidget_settings->count(), 6);
    // The page must be created as the promoted class; were it a plain QWidget, the cast would give
    // null. Its object name has to stay the same as for an ordinary page.
    QVERIFY(qobject_cast<asettings_ired_tab*>(ui.tab_settings_ired));
    QCOMPARE(ui.tab_settings_ired->objectName(), QStringLiteral("tab_settings_ired"));
    // The members are the pages found by name, each where the window's
    // name for its tab says.
    const QList<std::tuple<QTabWidget*, int, QWidget*>> places {
        { ui.tabWidget_main, mtEvents, ui.tab_events },
        { ui.tabWidget_main, mtScenes, ui.tab_scenes },
        { ui.tabWidget_main, mtPrograms, ui.tab_programs },
        { ui.tabWidget_main, mtSequences, ui.tab_seqs },
        { ui.tabWidget_main, mtMasks, ui.tab_masks },
        { ui.tabWidget_main, mtVisual, ui.tab_settings_visual },
        { ui.tabWidget_main, mtActives, ui.tab_actives },
        { ui.tabWidget_main, mtSettings, ui.tab_settings },
        { ui.tabWidget_events, etInputs, ui.tab_events_inputs },
        { ui.tabWidget_events, etDmxIn, ui.tab_events_dmx },
        { ui.tabWidget_events, etClock, ui.tab_events_clock },
        { ui.tabWidget_events, etInternal, ui.tab_events_vkeys },
        { ui.tabWidget_events, etDelayed, ui.tab_events_delays },
        { ui.tabWidget_events, etRemote, ui.tab_events_ired },
        { ui.tabWidget_events, etDmxOut, ui.tab_events_dmxout },
        { ui.tabWidget_actives, atSettings, ui.tab_as_settngs },
        { ui.tabWidget_actives, atCompound, ui.tab_as_edit },
        { ui.tabWidget_settings, stInputs, ui.tab_settings_Inputs },
        { ui.tabWidget_settings, stDmxOut, ui.tab_settings_dmx },
        { ui.tabWidget_settings, stDmxIn, ui.tab_settings_dmxin },
        { ui.tabWidget_settings, stRemote, ui.tab_settings_ired },
        { ui.tabWidget_settings, stDescriptions, ui.tab_settings_descs },
        { ui.tabWidget_settings, stOther, ui.tab_settings_other },
    };
    // Ties each enumerator to its page, so code that selects a tab by enumerator reaches the right
    // one. QCOMPARE leaves the function at the first mismatch, so later places go unchecked until
    // that one is mended.
    for (const auto& [tabs, index, page] : places)
        QCOMPARE(tabs->widget(index), page);
}

void TestMainWindowForm::window()
{
    QCOMPARE(window_->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Orvanta733"));
    // The form starts slightly below its maximum, leaving 4 pixels of width and 3 of height.
    QCOMPARE(window_->size(), QSize(1024, 749));
    QCOMPARE(window_->maximumSize(), QSize(1028, 752));
    QCOMPARE(window_->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(window_->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(window_->font().family(), QStringLiteral("MS Shell Dlg"));
    QCOMPARE(window_->font().pointSize(), 10);
    QCOMPARE(window_->font().weight(), QFont::Normal);
    QCOMPARE(window_->centralWidget(), ui.centralwidget);
    QCOMPARE(window_->menuBar(), ui.menubar);
    // The menu bar exists but has no entries.
    QVERIFY(ui.menubar->actions().isEmpty());
    QCOMPARE(window_->statusBar(), ui.statusbar);
    QCOMPARE(ui.statusbar->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(ui.statusbar->font().pointSize(), 9);
    QVERIFY(ui.statusbar->autoFillBackground());
    QCOMPARE(ui.tabWidget_main->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // Asks for more than the maximum in both directions and must be cut to 1028 x 752. It stands
    // last because it changes the size compared above.
    window_->resize(2000, 2000);
    QCOMPARE(window_->size(), QSize(1028, 752));
}

// The current pages are stored in the form itself. TestMainWindow::openingPages() expects the same
// four of the finished window, so a change here has to be made there too.
void TestMainWindowForm::openingPages()
{
    QCOMPARE(ui.tabWidget_main->currentWidget(), ui.tab_scenes);
    QCOMPARE(ui.tabWidget_events->currentWidget(), ui.tab_events_inputs);
    QCOMPARE(ui.tabWidget_actives->currentWidget(), ui.tab_as_settngs);
    QCOMPARE(ui.tabWidget_settings->currentWidget(), ui.tab_settings_Inputs);
}

QTEST_MAIN(TestMainWindowForm)
#include "tst_main_window_form.moc"
