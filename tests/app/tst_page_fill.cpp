// Pages the main window builds only when first needed or while it idles, and
// fills only when their tab is shown: the Masks, Programs and Sequences
// pages, the seven event pages, the Inputs, DMX Output, DMX Input, Remote
// Control and Descriptions settings, the channel grids of the Scenes and
// Masks pages, the Scenes page's "Coupled Scenes" tab and the two Active
// scenes pages. Whatever
// happened while the page was out of sight (the window being built over a
// file read at start, a file or controller read, Clear, a language change
// rebuilding the window), switching to it shows the configuration as it is
// then: every row written as a second refresh would write it, and the item
// described last shows its description. Each page is checked built by the
// switch, built beforehand by the idle window, and also given its first
// showing out of sight by the idle window before the change.
// The DMX output settings page's channel limit and events generation reach
// the scene and mask editors and the Events page the same whether the page
// was built or not when the configuration changed. The active scenes'
// settings page also does its part of a file read, a controller read, Clear
// and a change of the DMX input limit while it is not built: the
// configuration and both pages come out as with the pages built first.
// The Scenes page's "Groupped Channels" and "Copying" tabs, made after the
// window is on screen, show what they would have shown made with it, after
// any channel limits, reads, Clear or choice of scene in between. So does
// the Other page (all but its monitoring box), after reads, a controller
// clock read, Clear or a language change, and making it writes nothing
// into the configuration. Whichever page and tab are shown when a file or
// the controller is read, Clear runs or the language changes, every tab of
// the window is usable as in a window made afterwards, and the control
// channel has the range the DMX input settings give it.

#include "app/main_window_hooks.h"
#include "app/shown_page.h"
#include "widgets/my_time_edit.h"
#include "editors/events/aevents_clock_widget.h"
#include "editors/events/aevents_dlyd_widget.h"
#include "editors/events/aevents_dmx_widget.h"
#include "editors/events/aevents_dmxout_widget.h"
#include "editors/events/aevents_inputs_widget.h"
#include "editors/events/aevents_ired_widget.h"
#include "editors/events/aevents_vkeys_widget.h"
#include "editors/programs/aprogram_conf_widget.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_groups_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "editors/programs/aseq_settings_widget.h"
#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/settings/active_scene_generator.h"
#include "editors/settings/as_conf_widget.h"
#include "editors/settings/as_edit_widget.h"
#include "editors/settings/asettings_clock_widget.h"
#include "editors/settings/asettings_descs_widget.h"
#include "editors/settings/asettings_dmx_in_widget.h"
#include "editors/settings/asettings_dmx_set_widget.h"
#include "editors/settings/asettings_dmx_widget.h"
#include "editors/settings/asettings_inputs_widget.h"
#include "editors/settings/asettings_ired_tab.h"
#include "editors/settings/showdesc_class.h"
#include "model/clear_flags.h"
#include "tests/app/main_window_test.h"
#include "tests/support/show_images.h"
#include "widgets/guarded_spin_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>

namespace {
enum class Source { construction, fileRead, controllerRead, clear, languageChange };
// What the idle window did before the switch: nothing, built the pages, or
// built them and gave each its first showing out of sight.
enum class Idle { none, built, preShown };

// Every cell of a view: its text and its background.
QStringList dump(const QAbstractItemView* view)
{
    QStringList out;
    const QAbstractItemModel* m = view->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(r, c);
            out << QStringLiteral("%1,%2 %3 %4")
                       .arg(r)
                       .arg(c)
                       .arg(i.data(Qt::DisplayRole).toString())
                       .arg(i.data(Qt::BackgroundRole).value<QBrush>().color().name());
        }
    return out;
}

int boxes(const QTableWidget* grid)
{
    int n = 0;
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            n += qobject_cast<QCheckBox*>(grid->cellWidget(r, c)) != nullptr;
    return n;
}

// The active scenes' settings in an image: the three numbers and the fade
// times as stored (0-based, all ones "not set"), one sector's span.
void putActiveScenes(u8* d, u16 scene, u16 event, u16 control, u16 fadeUp, u16 fadeDown, int sector, u16 from, u16 to)
{
    put16(d, img::asFirstScene, scene);
    put16(d, img::asFirstEvent, event);
    put16(d, img::asControlChannel, control);
    put16(d, img::asFadeUp, fadeUp);
    put16(d, img::asFadeDown, fadeDown);
    put16(d, img::asSector(sector), from);
    put16(d, img::asSector(sector) + 2, to);
}

// Every strip of the level-set editor's bank: channel, use, the colour it
// is drawn on and level.
QStringList strips(const as_edit_widget* page)
{
    QStringList out;
    for (const admx_slider_widget* strip : page->sliderBank->strips)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(page->sliderBank->firstChannel + int(out.size()))
                   .arg(strip->slider->isEnabledTo(page))
                   .arg(strip->slider->palette().color(strip->slider->backgroundRole()).name())
                   .arg(strip->slider->value());
    return out;
}

// What the active scenes' settings page shows.
QStringList settingsShown(gui_class* w)
{
    const as_conf_widget* p = w->activeScenesConf;
    QStringList out { QStringLiteral("checked %1, level-set tab %2")
                          .arg(p->isChecked())
                          .arg(w->tabWidget_actives->isTabEnabled(atCompound)),
        QStringLiteral("numbers %1 %2 %3, control up to %4")
            .arg(p->sceneSpin->value())
            .arg(p->eventSpin->value())
            .arg(p->controlSpin->value())
            .arg(p->controlSpin->maximum()),
        QStringLiteral("fades %1 '%2' %3, %4 '%5' %6")
            .arg(p->fadeUpEdit->time().toString(QStringLiteral("hh:mm:ss.zzz")), p->fadeUpEdit->specialValueText())
            .arg(p->fadeUpSet())
            .arg(p->fadeDownEdit->time().toString(QStringLiteral("hh:mm:ss.zzz")), p->fadeDownEdit->specialValueText())
            .arg(p->fadeDownSet()),
        QStringLiteral("buttons %1 %2 %3")
            .arg(p->groupsButton->isEnabled())
            .arg(p->composeButton->isEnabled())
            .arg(p->applyButton->isEnabled()) };
    return out + dump(p->sectorTable);
}

QByteArray configurationBytes(const zr733_controller_class* c)
{
    return QByteArray(reinterpret_cast<const char*>(c->confData), int(img::imageSize))
        + QByteArray(reinterpret_cast<const char*>(c->activeSceneLevels), int(sizeof c->activeSceneLevels));
}

// What the user finds on a page: every control's text, state, range and
// place, in the order the page made them.
QStringList controlsShown(const QWidget* page)
{
    QStringList out;
    for (const QWidget* x : page->findChildren<QWidget*>()) {
        if (x->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QString state;
        if (const auto* l = qobject_cast<const QLabel*>(x))
            state = l->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(x))
            state = QStringLiteral("%1 %2 %3").arg(g->title()).arg(g->isCheckable()).arg(g->isChecked());
        else if (const auto* b = qobject_cast<const QAbstractButton*>(x))
            state = QStringLiteral("%1 %2").arg(b->text()).arg(b->isChecked());
        else if (const auto* sp = qobject_cast<const QSpinBox*>(x))
            state = QStringLiteral("%1 in %2..%3").arg(sp->value()).arg(sp->minimum()).arg(sp->maximum());
        else if (const auto* time = qobject_cast<const QAbstractSpinBox*>(x))
            state = time->text();
        else if (const auto* e = qobject_cast<const QLineEdit*>(x))
            state = QStringLiteral("%1 %2").arg(e->text()).arg(e->isReadOnly());
        else if (const auto* cb = qobject_cast<const QComboBox*>(x))
            state = QStringLiteral("%1 of %2").arg(cb->currentText()).arg(cb->count());
        else if (const auto* sl = qobject_cast<const QSlider*>(x))
            state = QString::number(sl->value());
        else if (const auto* t = qobject_cast<const QTableWidget*>(x))
            state = QStringLiteral("%1x%2").arg(t->rowCount()).arg(t->columnCount());
        else
            continue;
        const QRect r = x->geometry();
        out << QStringLiteral("%1 '%2' enabled %3 visible %4 at %5,%6 %7x%8")
                   .arg(QLatin1String(x->metaObject()->className()), state)
                   .arg(x->isEnabled())
                   .arg(x->isVisible())
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height());
    }
    return out;
}

// When a part of a page is made: with the window, by the user's switch, or
// while the window idles on screen.
enum class Made { first, bySwitch, whileIdle };

// Runs `run(made, afterSteps, shown)` with the part made with the window,
// then by the switch and while idle: the configuration after the steps and
// what the part shows come out the same each time.
template <class Run> void sameMadeLazily(Run run)
{
    QByteArray firstSteps;
    QStringList first;
    run(Made::first, firstSteps, first);
    if (QTest::currentTestFailed())
        return;
    for (const Made made : { Made::bySwitch, Made::whileIdle }) {
        QByteArray lazySteps;
        QStringList lazily;
        run(made, lazySteps, lazily);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(lazySteps == firstSteps);
        QCOMPARE(lazily, first);
    }
}

// What happens to the window before the Scenes page's other tabs are looked at.
enum class SceneStep { cStart, limit100, limit300, controllerRead, clear, chooseScene, languageChange };

// What happens to the window before the Other page is looked at.
enum class OtherStep { cStart, fileRead, controllerRead, clockRead, clear, languageChange };

// What a user does before looking at the pages: start with "-c" naming show
// A, open show A or show B (fewer output channels) through "&Open file",
// let the window idle for three turns of the event loop, clear everything
// through the clear dialog, read the controller (which holds show B), or
// change the interface language.
enum class UserStep { cStartA, openA, openB, threeTurns, clearAll, controllerRead, languageChange };

// A page of the window: its outer tab and its inner tab (-1 for none).
struct PagePlace
{
    int mainTab;
    int inner;
};

// Every view's cells and every scroll bar the page's code set (those of
// the views' own scroll areas aside).
QStringList viewsShown(const QWidget* page)
{
    QStringList out;
    for (const QAbstractItemView* view : page->findChildren<QAbstractItemView*>())
        out << dump(view);
    for (const QScrollBar* bar : page->findChildren<QScrollBar*>()) {
        if (bar->parentWidget() && bar->parentWidget()->objectName().startsWith(QLatin1String("qt_")))
            continue;
        out << QStringLiteral("scroll bar %1 in %2..%3").arg(bar->value()).arg(bar->minimum()).arg(bar->maximum());
    }
    return out;
}

// What happens to the window before the active scenes' pages are looked at.
enum class Step { cStart, fileRead, controllerRead, clearActiveScenes, clearScenes, limitDown, languageChange };

// Whether each tab of every tab widget of `window` can be chosen, each tab
// widget named by the objects it lies in; and the range the DMX input
// settings give the active scenes' control channel.
QStringList tabStates(gui_class* window)
{
    QStringList out;
    for (const QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        QStringList path;
        for (const QObject* o = tabs; o && o != window; o = o->parent())
            path.prepend(o->objectName().isEmpty() ? QLatin1String(o->metaObject()->className()) : o->objectName());
        QString enabled;
        for (int i = 0; i < tabs->count(); ++i)
            enabled += tabs->isTabEnabled(i) ? QLatin1Char('1') : QLatin1Char('0');
        out << path.join(QLatin1Char('/')) + QStringLiteral(": ") + enabled;
    }
    out.sort();
    out << QStringLiteral("control channel up to %1").arg(window->activeScenesConf->controlSpin->maximum());
    return out;
}

// How the window hears of the change before its tabs are looked at.
enum class Change { fileRead, controllerRead, clearAll, languageChange };
} // namespace

class TestPageFill : public MainWindowTest
{
    Q_OBJECT
private slots:
    void init() { openBench(); }
    void cleanup() { closeBench(); }
    // A page shows what changed out of its sight, by what told the window:
    // one function a source, so that each runs within its time limit.
    void pageShownAfterConstruction_data() { pageShownRows(Source::construction); }
    void pageShownAfterConstruction() { pageShownAfterwards(); }
    void pageShownAfterFileRead_data() { pageShownRows(Source::fileRead); }
    void pageShownAfterFileRead() { pageShownAfterwards(); }
    void pageShownAfterControllerRead_data() { pageShownRows(Source::controllerRead); }
    void pageShownAfterControllerRead() { pageShownAfterwards(); }
    void pageShownAfterClear_data() { pageShownRows(Source::clear); }
    void pageShownAfterClear() { pageShownAfterwards(); }
    void pageShownAfterLanguageChange_data() { pageShownRows(Source::languageChange); }
    void pageShownAfterLanguageChange() { pageShownAfterwards(); }
    void dmxOutputTiesWithoutThePage_data();
    void dmxOutputTiesWithoutThePage();
    void activeScenesMadeLazily_data();
    void activeScenesMadeLazily();
    void sceneTabsMadeLazily_data();
    void sceneTabsMadeLazily();
    void otherPageMadeLazily_data();
    void otherPageMadeLazily();
    void everyPageSameMadeFirstOrLazily_data();
    void everyPageSameMadeFirstOrLazily();
    void tabsSameMadeFirstOrAfter_data();
    void tabsSameMadeFirstOrAfter();

private:
    // The inner tabs of outer tab `mainTab` (null for a page without).
    QTabWidget* innerTabs(int mainTab) const;
    // Every page and tab of the window.
    QList<PagePlace> everyPlace() const;
    // Switches to `place` as a user would, and says what the page shows.
    QStringList visit(const PagePlace& place);
    // File, Clear with "All" ticked in its dialog; a read of the simulated
    // controller's configuration.
    void clearAllByDialog();
    void readController();
    // Does `steps` over a new window; with `madeFirst` every page is made
    // and visited before the first step (and again after a language
    // change), else no page is made before a step needs it. Then what each
    // page of `places` shows, each switched to in a window of its own when
    // made lazily.
    void runUserSteps(const QList<UserStep>& steps, bool madeFirst, const QString& showA, const QString& showB);
    // What the DMX output settings decide outside their page: the editors'
    // channel counts and "from"/"to" bounds, the Events page's DMX output
    // tab and range, and the image's words.
    QList<int> dmxOutputTies() const;
    // Runs `steps` over a window whose active scenes' pages are built at
    // once or only when first reached; what the configuration holds after
    // the steps (`afterSteps`) and after both pages were shown, and what
    // the pages showed then.
    void runActiveScenes(bool builtFirst, const QList<Step>& steps, const QString& file, QByteArray& afterSteps,
        QByteArray& afterShown, QStringList& shown);
    // Runs `steps` over a window whose Scenes page makes its other tabs as
    // `made` says; what the configuration holds afterwards and what the two
    // tabs show when the user switches to them.
    void runSceneTabs(Made made, const QList<SceneStep>& steps, QByteArray& afterSteps, QStringList& shown);
    // The same for the Other page: what the configuration holds after the
    // steps, and what the page shows when the user switches to it.
    void runOtherPage(Made made, const QList<OtherStep>& steps, QByteArray& afterSteps, QStringList& shown);
    // What a window made after a change shows of its tabs, by change.
    QMap<QString, QStringList> madeAfter;
    // Every page and tab, built by the switch or while idle, after `source`.
    void pageShownRows(Source source);
    void pageShownAfterwards();
};

void TestPageFill::pageShownRows(Source only)
{
    QTest::addColumn<int>("mainTab");
    QTest::addColumn<int>("inner"); // Events, Settings or Scenes tab, -1 for a page of its own
    QTest::addColumn<int>("event"); // the event described, -1 for none
    QTest::addColumn<Source>("source");
    QTest::addColumn<Idle>("idle");
    const struct
    {
        const char* name;
        int mainTab;
        int inner;
        int event;
    } pages[] = {
        { "masks", mtMasks, -1, -1 },
        { "programs", mtPrograms, -1, -1 },
        { "scenes grid", mtScenes, -1, -1 },
        { "coupled scenes", mtScenes, ascene_mask_editor::tabCoupledScenes, -1 },
        { "input events", mtEvents, etInputs, evInput + 5 },
        { "dmx input events", mtEvents, etDmxIn, evDmxIn + 5 },
        { "clock events", mtEvents, etClock, -1 },
        { "internal events", mtEvents, etInternal, evVirtual + 5 },
        { "delays", mtEvents, etDelayed, -1 },
        { "remote control events", mtEvents, etRemote, evRcu + 5 },
        { "dmx output events", mtEvents, etDmxOut, evDmxOut + 5 },
        { "sequences", mtSequences, -1, evSequence + 5 },
        { "inputs settings", mtSettings, stInputs, -1 },
        { "dmx output settings", mtSettings, stDmxOut, -1 },
        { "dmx input settings", mtSettings, stDmxIn, -1 },
        { "remote control settings", mtSettings, stRemote, -1 },
        { "descriptions", mtSettings, stDescriptions, -1 },
        { "active scenes settings", mtActives, atSettings, -1 },
        { "compound scenes edition", mtActives, atCompound, -1 },
    };
    const struct
    {
        const char* name;
        Source source;
    } sources[] = {
        { "built after -c", Source::construction },
        { "file read", Source::fileRead },
        { "controller read", Source::controllerRead },
        { "clear", Source::clear },
        { "language change", Source::languageChange },
    };
    const char* sourceName = nullptr;
    for (const auto& s : sources)
        if (s.source == only)
            sourceName = s.name;
    for (const auto& p : pages)
        for (const Idle idle : { Idle::none, Idle::built, Idle::preShown })
            QTest::addRow("%s, %s, %s", p.name, sourceName,
                idle == Idle::none        ? "built by the switch"
                    : idle == Idle::built ? "built while idle"
                                          : "built and shown out of sight while idle")
                << p.mainTab << p.inner << p.event << only << idle;
}

void TestPageFill::pageShownAfterwards()
{
    QFETCH(int, mainTab);
    QFETCH(int, inner);
    QFETCH(int, event);
    QFETCH(Source, source);
    QFETCH(Idle, idle);
    // The descriptions page is the last one the idle window builds; the
    // first showings out of sight come after it.
    const auto idleDone
        = [this, idle] { return idle == Idle::built ? w->descriptionsPage.made() != nullptr : w->idleWorkDone(); };
    zr733_controller_class* c = link->object();
    // Every tab usable: a remote control address, DMX output events generated.
    c->rcAddress = 3;
    put16(c->confData, img::evGenFrom, 0);
    put16(c->confData, img::evGenTo, 511);
    c->maskDesc[1] = QStringLiteral("first mask text");
    c->programDesc[1] = QStringLiteral("first program text");
    c->programList.setStepCount(1, 40);
    build();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (idle != Idle::none)
        QTRY_VERIFY(idleDone());

    // Changed while the page is out of sight; a file read tells the window.
    const QString described = QStringLiteral("described out of sight");
    c->maskDesc[1] = described;
    c->programDesc[1] = described;
    c->inputDesc[5] = described;
    c->stateDesc[5] = described; // the first category of the descriptions page
    c->rcKeyDesc[5] = described;
    c->sceneDesc[5] = described;
    c->sceneGroups[0] = { 7, 5 };
    c->confData[img::dmxOutRec(5)] = 3; // the sixth channel's range: 3 to 200
    c->confData[img::dmxOutRec(5) + 1] = 200;
    // Fewer output channels: the DMX output settings' list and limit follow.
    if (mainTab == mtSettings && inner == stDmxOut)
        put16(c->confData, img::dmxOutCount, 100);
    put16(c->confData, img::dmxInLimit, 100);
    c->programList.setStepCount(0, 25);
    if (event >= 0)
        c->eventDesc[size_t(event)] = described;
    // Everything set: scene 48, event 6, control channel 4, fades 0.3 s and
    // 0.4 s; the fifth sector spans channels 6 to 10.
    if (mainTab == mtActives)
        putActiveScenes(c->confData, 47, 5, 3, 3, 4, 4, 5, 9);
    const int action = c->actionTable.appendAction(event >= 0 ? event : evTimer + 7);
    c->actionTable.setNumber(event >= 0 ? event : evTimer + 7, action, 3);
    switch (source) {
    case Source::construction:
        // As the window loop builds the first window after "-c".
        delete w;
        build();
        emit c->readFileFinished();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        break;
    case Source::fileRead:
        tell(Told::fileRead);
        break;
    case Source::controllerRead:
        tell(Told::controllerRead);
        break;
    case Source::clear:
        tell(Told::clear, clrDelays);
        break;
    case Source::languageChange:
        // As the window loop rebuilds it.
        w->hide();
        delete w;
        build();
        w->fileRead();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        break;
    }
    if (idle != Idle::none)
        QTRY_VERIFY(idleDone());

    QTabWidget* innerTabs = mainTab == mtSettings ? w->tabWidget_settings
        : mainTab == mtEvents                     ? w->tabWidget_events
        : mainTab == mtActives                    ? w->tabWidget_actives
                                                  : w->sceneEditor->sceneTabs;
    if (inner >= 0)
        innerTabs->setTabEnabled(inner, true);
    w->tabWidget_main->setCurrentIndex(mainTab);
    if (inner >= 0)
        innerTabs->setCurrentIndex(inner);
    QCoreApplication::processEvents();

    // What the switch showed is what a refresh shows; the description
    // changed out of sight is among it.
    QAbstractItemView* view = nullptr;
    QAbstractItemView* second = nullptr;
    switch (mainTab) {
    case mtMasks:
        view = w->maskEditor->sceneList;
        QVERIFY(w->maskEditor->sceneList->item(1, 0)->text().contains(described));
        break;
    case mtPrograms:
        view = w->programEditor->programTable;
        second = w->programEditor->stepTable;
        QCOMPARE(w->programEditor->stepTable->model()->rowCount(), 25);
        break;
    case mtScenes:
        if (inner == ascene_mask_editor::tabCoupledScenes) {
            // The first group, its members in order, the description changed
            // out of sight beside its first member.
            ascene_groups_widget* groups = w->sceneEditor->groupsWidget;
            view = groups->memberTable;
            second = groups->groupTable;
            QCOMPARE(groups->memberTable->item(0, 0)->data(Qt::UserRole).toInt(), 5);
            QCOMPARE(groups->memberTable->item(0, 1)->text(), described);
            QCOMPARE(groups->memberTable->item(1, 0)->data(Qt::UserRole).toInt(), 7);
            QCOMPARE(c->sceneGroups[0], (QList<u16> { 5, 7 }));
            break;
        }
        w->sceneEditor->sceneTabs->setCurrentIndex(ascene_mask_editor::tabGroupChannels);
        QCOMPARE(boxes(w->sceneEditor->channelGrid), 512);
        w->tabWidget_main->setCurrentIndex(mtMasks);
        w->maskEditor->sceneTabs->setCurrentIndex(ascene_mask_editor::tabGroupChannels);
        QCOMPARE(boxes(w->maskEditor->channelGrid), 512);
        return;
    case mtActives: {
        // The box is checked by a file read (also the one named with -c) and
        // by a window built over these settings; the controller read and
        // Clear leave it as the window found it, unchecked.
        const bool checked
            = source == Source::construction || source == Source::fileRead || source == Source::languageChange;
        if (inner == atSettings) {
            const as_conf_widget* page = w->activeScenesConf;
            view = page->sectorTable;
            QCOMPARE(page->isChecked(), checked);
            QCOMPARE(w->tabWidget_actives->isTabEnabled(atCompound), checked);
            QCOMPARE(page->sceneSpin->value(), 48);
            QCOMPARE(page->controlSpin->value(), 4);
            QCOMPARE(view->model()->index(4, 1).data().toString(), QStringLiteral("6"));
            QCOMPARE(view->model()->index(4, 2).data().toString(), QStringLiteral("10"));
            break;
        }
        // Channels 6 to 10 in the fifth sector's colour, the others unused.
        const as_edit_widget* page = w->activeScenesEdit;
        view = page->rangeTable;
        const QStringList shown = strips(page);
        for (int ch = 0; ch < 10; ++ch) {
            QCOMPARE(page->sliderBank->strips[size_t(ch)]->slider->isEnabledTo(page), ch >= 5);
            QVERIFY(page->sliderBank->strips[size_t(ch)]->slider->isVisible());
        }
        QCOMPARE(page->sliderBank->strips[5]->slider->palette().color(QPalette::AlternateBase), QColor(0xF1FF99));
        w->refresh();
        QCOMPARE(strips(page), shown);
        break;
    }
    case mtSequences:
        view = w->sequenceEditor->sequenceList;
        // Clearing the delays takes their descriptions too.
        QCOMPARE(w->sequenceEditor->sequenceList->item(5, 0)->text() == described,
            c->eventDesc[size_t(evSequence + 5)] == described);
        QVERIFY(source == Source::clear || c->eventDesc[size_t(evSequence + 5)] == described);
        break;
    case mtSettings:
        if (inner == stInputs) {
            view = w->inputsSettings;
            QVERIFY(view->model()->index(5, 1).data().toString().contains(described)
                || view->model()->index(5, 2).data().toString().contains(described));
        } else if (inner == stDmxOut) {
            view = w->dmxOutSettings->channelList;
            QVERIFY(view->model()->index(5, 1).data().toString().startsWith(QStringLiteral("(3,200)")));
            QCOMPARE(view->model()->rowCount(), 100);
            asettings_dmx_set_widget* form = w->dmxOutSettings->setWidget;
            QVERIFY(form->isVisible());
            QCOMPARE(form->spinChnlMax->value(), 100);
            QCOMPARE(w->sceneEditor->shownChannels(), 100);
        } else if (inner == stDmxIn) {
            // The channel limit the page shows, and nothing else changes on a refresh.
            QCOMPARE(w->dmxInSettings->limitSpin->value(), 100);
            QVERIFY(w->dmxInSettings->grid->isVisible());
            const QStringList shown = dump(w->dmxInSettings->grid);
            w->refresh();
            QCOMPARE(dump(w->dmxInSettings->grid), shown);
            return;
        } else if (inner == stRemote) {
            view = w->tab_settings_ired->table;
            // Elided to its column.
            QVERIFY(view->model()->index(5, 2).data().toString().startsWith(QStringLiteral("described")));
        } else {
            view = w->descriptionsPage->descTable;
            QVERIFY(dump(view).join(QLatin1Char('\n')).contains(described));
        }
        break;
    default:
        break;
    }
    const QList<aevents_page_frame*> eventPages { w->inputEventsPage, w->dmxInEventsPage, w->clockEventsPage,
        w->internalEventsPage, w->delayedEventsPage, w->rcEventsPage, w->dmxOutEventsPage };
    aevents_page_frame* eventPage = mainTab == mtEvents ? eventPages[inner] : nullptr;
    if (eventPage) {
        view = eventPage->eventList;
        QVERIFY(eventPage->eventList->item(0, 0) && !eventPage->eventList->item(0, 0)->text().isEmpty());
        // The event described is the page's sixth.
        QVERIFY2(eventPage->eventList->rowCount() > 5, qPrintable(QString::number(eventPage->eventList->rowCount())));
        if (event >= 0)
            QVERIFY2(eventPage->eventList->item(5, 0)->text().contains(described),
                qPrintable(eventPage->eventList->item(5, 0)->text()));
    }
    QVERIFY(view);
    // A page made while its tab was on screen shows its controls.
    QVERIFY(view->isVisible());
    const QStringList shown = dump(view);
    const QStringList shownSecond = second ? dump(second) : QStringList();
    w->refresh();
    QCOMPARE(dump(view), shown);
    if (second)
        QCOMPARE(dump(second), shownSecond);
}

QList<int> TestPageFill::dmxOutputTies() const
{
    const u8* image = link->object()->confData;
    QList<int> ties;
    const ascene_mask_editor* editors[] = { w->sceneEditor, w->maskEditor };
    for (const ascene_mask_editor* e : editors)
        ties << e->shownChannels() << e->rangeStart->minimum() << e->rangeStart->maximum() << e->rangeEnd->maximum();
    ties << dmxChannelCount << w->tabWidget_events->isTabEnabled(etDmxOut) << w->dmxOutEventsPage->fromChannel
         << w->dmxOutEventsPage->toChannel << get16(image, img::dmxOutCount) << get16(image, img::evGenFrom)
         << get16(image, img::evGenTo);
    return ties;
}

void TestPageFill::dmxOutputTiesWithoutThePage_data()
{
    QTest::addColumn<Source>("source");
    QTest::addColumn<int>("count"); // dmxOutCount stored
    QTest::addColumn<int>("from"); // evGenFrom
    QTest::addColumn<int>("to"); // evGenTo
    QTest::addColumn<bool>("maskFirst"); // the mask editor built before the change
    const struct
    {
        const char* name;
        Source source;
        int count, from, to;
    } changes[] = {
        { "file read, fewer channels, generation on", Source::fileRead, 100, 9, 19 },
        { "file read, too few channels, generation off", Source::fileRead, 10, 0x200, 0x300 },
        { "file read, too many channels, open range", Source::fileRead, 600, 0, 0xFFFF },
        { "file read, nothing changed", Source::fileRead, 512, 0xFFFF, 0xFFFF },
        { "controller read", Source::controllerRead, 200, 31, 40 },
        { "clear after a file read", Source::clear, 100, 9, 19 },
        { "language change", Source::languageChange, 48, 3, 9 },
    };
    for (const auto& change : changes)
        for (const bool maskFirst : { true, false })
            QTest::addRow("%s, %s", change.name, maskFirst ? "mask editor first" : "mask editor afterwards")
                << change.source << change.count << change.from << change.to << maskFirst;
}

void TestPageFill::dmxOutputTiesWithoutThePage()
{
    QFETCH(Source, source);
    QFETCH(int, count);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, maskFirst);
    zr733_controller_class* c = link->object();
    const QByteArray start(reinterpret_cast<const char*>(c->confData), int(img::imageSize));
    QList<int> withPage;
    for (const bool pageFirst : { true, false }) {
        std::memcpy(c->confData, start.constData(), img::imageSize);
        const auto store = [&] {
            put16(c->confData, img::dmxOutCount, u16(count));
            put16(c->confData, img::evGenFrom, u16(from));
            put16(c->confData, img::evGenTo, u16(to));
        };
        if (source == Source::languageChange)
            store(); // the window is built anew over the changed configuration
        build();
        // Nothing of a start without a file needs the page.
        QVERIFY(!w->dmxOutSettings.made());
        if (maskFirst)
            w->maskEditor.get();
        if (pageFirst)
            w->dmxOutSettings.get();
        switch (source) {
        case Source::fileRead:
            store();
            tell(Told::fileRead);
            break;
        case Source::controllerRead:
            store();
            tell(Told::controllerRead);
            break;
        case Source::clear:
            store();
            tell(Told::fileRead);
            QCOMPARE(w->sceneEditor->shownChannels(), count);
            tell(Told::clear, clrDmxOut);
            break;
        default:
            break;
        }
        QCOMPARE(w->dmxOutSettings.made() != nullptr, pageFirst);
        // The count the limit box can show, generation as stored (Clear: all
        // channels, generation off).
        const int inUse = source == Source::clear ? img::channelCount : qBound(24, count, img::channelCount);
        QCOMPARE(w->sceneEditor->shownChannels(), inUse);
        QCOMPARE(w->maskEditor->rangeEnd->maximum(), inUse);
        QCOMPARE(get16(c->confData, img::dmxOutCount), u16(inUse));
        QCOMPARE(w->tabWidget_events->isTabEnabled(etDmxOut), source != Source::clear && from < img::channelCount);
        const QList<int> ties = dmxOutputTies();
        if (pageFirst)
            withPage = ties;
        else
            QCOMPARE(ties, withPage);

        // Built now, the page shows the count in use and changes nothing.
        asettings_dmx_widget* page = w->dmxOutSettings;
        QCOMPARE(page->setWidget->spinChnlMax->value(), w->sceneEditor->shownChannels());
        QCOMPARE(page->model->rowCount(), page->setWidget->spinChnlMax->value());
        QCOMPARE(dmxOutputTies(), ties);
        // Its box keeps both editors following.
        page->setWidget->spinChnlMax->setValue(50);
        QCOMPARE(w->sceneEditor->shownChannels(), 50);
        QCOMPARE(w->maskEditor->shownChannels(), 50);
        QCOMPARE(w->maskEditor->rangeEnd->maximum(), 50);
        QCOMPARE(get16(c->confData, img::dmxOutCount), u16(50));
        delete w;
        w = nullptr;
    }
}

void TestPageFill::activeScenesMadeLazily_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<bool>("checked"); // the box afterwards
    QTest::addColumn<u16>("control"); // the control channel stored afterwards
    // The window is built over a first scene beyond those allowed (5001,
    // shown as 2304), event 2, control channel 200, fade up 5 s and no fade
    // down, the first sector over channels 1 to 10;
    // the file has scene 48, event 6, control channel 4, fades of 0.3 s and
    // 0.4 s, channels 6 to 15 in the first sector and its active scenes
    // applied; the controller brings scene 301, event 10, control channel
    // 21, fades of 0.7 s and 0.8 s and channels 3 to 8 in the first sector.
    QTest::newRow("-c") << QList<Step> { Step::cStart } << true << u16(3);
    QTest::newRow("file read") << QList<Step> { Step::fileRead } << true << u16(3);
    QTest::newRow("controller read") << QList<Step> { Step::controllerRead } << true << u16(20);
    QTest::newRow("clear of the active scenes") << QList<Step> { Step::clearActiveScenes } << false << u16(0xFFFF);
    QTest::newRow("clear of the scenes") << QList<Step> { Step::clearScenes } << true << u16(199);
    QTest::newRow("DMX input limit lowered") << QList<Step> { Step::limitDown } << true << u16(99);
    QTest::newRow("language change") << QList<Step> { Step::languageChange } << true << u16(199);
    QTest::newRow("clear, controller read")
        << QList<Step> { Step::clearActiveScenes, Step::controllerRead } << false << u16(20);
    QTest::newRow("clear, file read") << QList<Step> { Step::clearActiveScenes, Step::fileRead } << true << u16(3);
    QTest::newRow("controller read, clear, file read")
        << QList<Step> { Step::controllerRead, Step::clearActiveScenes, Step::fileRead } << true << u16(3);
}

void TestPageFill::runActiveScenes(bool builtFirst, const QList<Step>& steps, const QString& file,
    QByteArray& afterSteps, QByteArray& afterShown, QStringList& shown)
{
    closeBench();
    openBench();
    zr733_controller_class* c = link->object();
    putActiveScenes(c->confData, 5000, 1, 199, 50, 0xFFFF, 0, 0, 9);
    const auto buildWindow = [&] {
        build();
        if (builtFirst) {
            // The level-set tab was usable as the page says, before it was built.
            QCOMPARE(w->tabWidget_actives->isTabEnabled(atCompound), w->activeScenesConf->compoundEditable());
            w->activeScenesEdit.get();
        }
    };
    const auto clear = [&](const char* box) {
        link->prompts.onExec = [box](QDialog* d) {
            d->findChild<QCheckBox*>(QLatin1String(box))->click();
            d->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        };
        w->ClearConfig();
        link->prompts.onExec = nullptr;
    };
    if (steps.first() != Step::cStart)
        buildWindow();
    bool needed = false;
    for (const Step step : steps) {
        switch (step) {
        case Step::cStart:
            // As the window loop does with a file named at start.
            QCOMPARE(c->read_confDataFromFile(file), ConfigReadResult::Loaded);
            buildWindow();
            emit c->readFileFinished();
            break;
        case Step::fileRead:
            QCOMPARE(c->read_confDataFromFile(file), ConfigReadResult::Loaded);
            break;
        case Step::controllerRead:
            putActiveScenes(c->confData, 300, 9, 20, 7, 8, 0, 2, 7);
            emit c->readZr733Finished();
            break;
        case Step::clearActiveScenes:
            clear("cbAScenes");
            break;
        case Step::clearScenes:
            clear("cbScenes");
            break;
        case Step::limitDown: {
            asettings_dmx_in_widget* page = w->dmxInSettings;
            page->limitSpin->setValue(100);
            emit page->limitSpin->editingFinished();
            break;
        }
        case Step::languageChange:
            delete w;
            buildWindow();
            w->fileRead();
            break;
        }
        // Only a file read (the settings page composes the level sets from
        // it) and a new DMX input limit (it may move the control channel)
        // need the settings page; nothing needs the level-set editor.
        needed = needed || step == Step::cStart || step == Step::fileRead || step == Step::limitDown;
        if (!builtFirst) {
            QCOMPARE(w->activeScenesConf.made() != nullptr, needed);
            QVERIFY(!w->activeScenesEdit.made());
        }
    }
    afterSteps = configurationBytes(c);
    // The level-set tab as the user finds it.
    shown = QStringList { QStringLiteral("level-set tab %1").arg(w->tabWidget_actives->isTabEnabled(atCompound)) };

    // The settings page, then the level-set editor, as the user switches to them.
    w->tabWidget_main->setCurrentIndex(mtActives);
    w->tabWidget_actives->setCurrentIndex(atSettings);
    shown << settingsShown(w);
    w->tabWidget_actives->setTabEnabled(atCompound, true);
    w->tabWidget_actives->setCurrentIndex(atCompound);
    const as_edit_widget* edit = w->activeScenesEdit;
    shown << strips(edit);
    for (const bool set : edit->sectorSet)
        shown << QString::number(set);
    afterShown = configurationBytes(c);
}

void TestPageFill::activeScenesMadeLazily()
{
    QFETCH(QList<Step>, steps);
    QFETCH(bool, checked);
    QFETCH(u16, control);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("show.cfg733"));
    {
        zr733_controller_class source;
        putActiveScenes(source.confData, 47, 5, 3, 3, 4, 0, 5, 14);
        for (int r = 0; r < 16; ++r)
            for (int k = 0; k < 2; ++k)
                for (int ch = 0; ch < 512; ++ch)
                    source.activeSceneLevels[r][k][ch] = u8(1 + (r * 37 + k * 101 + ch * 3) % 250);
        QVERIFY(active_scenes::apply(source, 3, 4) == active_scenes::apply_result::done);
        QVERIFY(source.write_confDataToFile(file, false));
    }

    QByteArray firstSteps, firstShown, lazySteps, lazyShown;
    QStringList first, lazily;
    runActiveScenes(true, steps, file, firstSteps, firstShown, first);
    if (QTest::currentTestFailed())
        return;
    runActiveScenes(false, steps, file, lazySteps, lazyShown, lazily);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(get16(reinterpret_cast<const u8*>(lazySteps.constData()), img::asControlChannel), control);
    QVERIFY(lazily.at(1).startsWith(QStringLiteral("checked %1").arg(checked)));
    const auto firstDifference = [](const QByteArray& a, const QByteArray& b) {
        qsizetype i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        return i;
    };
    QCOMPARE(firstDifference(lazySteps, firstSteps), firstSteps.size());
    QCOMPARE(lazily, first);
    QCOMPARE(firstDifference(lazyShown, firstShown), firstShown.size());
}

void TestPageFill::sceneTabsMadeLazily_data()
{
    QTest::addColumn<QList<SceneStep>>("steps");
    using S = SceneStep;
    QTest::newRow("-c over 100 channels") << QList<S> { S::cStart };
    QTest::newRow("100 channels") << QList<S> { S::limit100 };
    QTest::newRow("100, then 300 channels") << QList<S> { S::limit100, S::limit300 };
    QTest::newRow("controller read") << QList<S> { S::controllerRead };
    QTest::newRow("clear") << QList<S> { S::limit100, S::clear };
    QTest::newRow("scene chosen") << QList<S> { S::chooseScene };
    QTest::newRow("scene chosen, 100 channels, clear") << QList<S> { S::chooseScene, S::limit100, S::clear };
    QTest::newRow("language change") << QList<S> { S::limit300, S::languageChange, S::limit100 };
}

void TestPageFill::runSceneTabs(Made made, const QList<SceneStep>& steps, QByteArray& afterSteps, QStringList& shown)
{
    closeBench();
    openBench();
    zr733_controller_class* c = link->object();
    c->sceneDesc[0] = QStringLiteral("first scene");
    c->sceneDesc[41] = QStringLiteral("scene chosen");
    const auto buildWindow = [&] {
        build();
        if (made == Made::first) {
            w->sceneEditor->groupTab.make();
            w->sceneEditor->copyTab.make();
        }
    };
    const auto limit = [c](int count) { put16(c->confData, img::dmxOutCount, u16(count)); };
    if (steps.first() != SceneStep::cStart)
        buildWindow();
    for (const SceneStep step : steps) {
        switch (step) {
        case SceneStep::cStart:
            // As the window loop does with a file named at start.
            limit(100);
            buildWindow();
            emit c->readFileFinished();
            break;
        case SceneStep::limit100:
            limit(100);
            tell(Told::fileRead);
            break;
        case SceneStep::limit300:
            limit(300);
            tell(Told::fileRead);
            break;
        case SceneStep::controllerRead:
            limit(200);
            c->sceneDesc[0] = QStringLiteral("from the controller");
            tell(Told::controllerRead);
            break;
        case SceneStep::clear:
            tell(Told::clear, clrAll);
            break;
        case SceneStep::chooseScene:
            w->sceneEditor->sceneList->setCurrentCell(41, 0);
            break;
        case SceneStep::languageChange:
            delete w;
            buildWindow();
            w->fileRead();
            break;
        }
    }
    afterSteps = configurationBytes(c);
    // Nothing of the steps needed the tabs, but a scene chosen: the label
    // beside the grid names it, and reaching the label makes its tab.
    if (made != Made::first) {
        QCOMPARE(w->sceneEditor->channelGrid.made() != nullptr, steps.contains(SceneStep::chooseScene));
        QVERIFY(!w->sceneEditor->copyFrom.made());
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (made == Made::whileIdle) {
        QTRY_VERIFY(w->idleWorkDone());
        QVERIFY(w->sceneEditor->channelGrid.made());
        QVERIFY(w->sceneEditor->copyFrom.made());
    }
    ascene_settings_widget* e = w->sceneEditor;
    for (const int tab : { ascene_mask_editor::tabGroupChannels, ascene_mask_editor::tabCopying }) {
        e->sceneTabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        shown << controlsShown(tab == ascene_mask_editor::tabGroupChannels ? e->groupPage : e->copyPage);
    }
    QCOMPARE(boxes(e->channelGrid), 512);
    QVERIFY(shown.size() > 512);
}

void TestPageFill::sceneTabsMadeLazily()
{
    QFETCH(QList<SceneStep>, steps);
    sameMadeLazily(
        [&](Made made, QByteArray& afterSteps, QStringList& shown) { runSceneTabs(made, steps, afterSteps, shown); });
}

void TestPageFill::otherPageMadeLazily_data()
{
    QTest::addColumn<QList<OtherStep>>("steps");
    using S = OtherStep;
    QTest::newRow("-c") << QList<S> { S::cStart };
    QTest::newRow("file read") << QList<S> { S::fileRead };
    QTest::newRow("controller read") << QList<S> { S::controllerRead };
    QTest::newRow("controller clock read") << QList<S> { S::clockRead };
    QTest::newRow("file read, clear") << QList<S> { S::fileRead, S::clear };
    QTest::newRow("language change") << QList<S> { S::fileRead, S::languageChange };
}

void TestPageFill::runOtherPage(Made made, const QList<OtherStep>& steps, QByteArray& afterSteps, QStringList& shown)
{
    closeBench();
    openBench();
    zr733_controller_class* c = link->object();
    // Delays, the sun's place and zone, its events on, external panels on.
    const auto fill = [c](u16 startup, u16 shutdown, i32 latitude, i32 longitude, i32 zone) {
        put16(c->confData, img::startupDelay, startup);
        put16(c->confData, img::shutdownDelay, shutdown);
        puti32(c->confData, img::latitude, latitude);
        puti32(c->confData, img::longitude, longitude);
        puti32(c->confData, img::timeZone, zone);
        put16(c->confData, img::sunDelays, 0x0102);
        put16(c->confData, img::extPanels, 0);
    };
    const auto buildWindow = [&] {
        build();
        if (made == Made::first)
            w->otherPage.make();
    };
    if (steps.first() != OtherStep::cStart)
        buildWindow();
    for (const OtherStep step : steps) {
        switch (step) {
        case OtherStep::cStart:
            fill(123, 4567, 52, -3, 2);
            buildWindow();
            emit c->readFileFinished();
            break;
        case OtherStep::fileRead:
            fill(250, 65535, -41, 174, 12);
            tell(Told::fileRead);
            break;
        case OtherStep::controllerRead:
            fill(1, 2, 60, -180, -12);
            tell(Told::controllerRead);
            break;
        case OtherStep::clockRead:
            main_window_hooks(w).controllerClockRead(true, 17);
            break;
        case OtherStep::clear:
            tell(Told::clear, clrAll);
            break;
        case OtherStep::languageChange:
            delete w;
            buildWindow();
            w->fileRead();
            break;
        }
    }
    afterSteps = configurationBytes(c);
    // Only a clock read needs the page before it is shown.
    if (made != Made::first)
        QCOMPARE(w->otherPage.isMade(), steps.contains(OtherStep::clockRead));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (made == Made::whileIdle) {
        QTRY_VERIFY(w->idleWorkDone());
        QVERIFY(w->otherPage.isMade());
        // Made while idle, it wrote nothing.
        QVERIFY(configurationBytes(c) == afterSteps);
    }
    w->tabWidget_main->setCurrentIndex(mtSettings);
    w->tabWidget_settings->setCurrentWidget(w->tab_settings_other);
    QCoreApplication::processEvents();
    QVERIFY(w->clockSettings->isVisible());
    shown = controlsShown(w->tab_settings_other);
}

void TestPageFill::otherPageMadeLazily()
{
    QFETCH(QList<OtherStep>, steps);
    sameMadeLazily(
        [&](Made made, QByteArray& afterSteps, QStringList& shown) { runOtherPage(made, steps, afterSteps, shown); });
}

QTabWidget* TestPageFill::innerTabs(int mainTab) const
{
    switch (mainTab) {
    case mtEvents:
        return w->tabWidget_events;
    case mtScenes:
        return w->sceneEditor->sceneTabs;
    case mtPrograms:
        return w->programEditor->editorTabs;
    case mtMasks:
        return w->maskEditor->sceneTabs;
    case mtActives:
        return w->tabWidget_actives;
    case mtSettings:
        return w->tabWidget_settings;
    default:
        return nullptr;
    }
}

QList<PagePlace> TestPageFill::everyPlace() const
{
    QList<PagePlace> places;
    for (int mainTab = 0; mainTab < w->tabWidget_main->count(); ++mainTab) {
        const QTabWidget* inner = innerTabs(mainTab);
        if (!inner)
            places.push_back({ mainTab, -1 });
        for (int i = 0; inner && i < inner->count(); ++i)
            places.push_back({ mainTab, i });
    }
    return places;
}

QStringList TestPageFill::visit(const PagePlace& place)
{
    w->tabWidget_main->setCurrentIndex(place.mainTab);
    QCoreApplication::processEvents();
    QWidget* page = w->tabWidget_main->widget(place.mainTab);
    QStringList shown;
    if (QTabWidget* inner = innerTabs(place.mainTab)) {
        shown << QStringLiteral("tab enabled %1").arg(inner->isTabEnabled(place.inner));
        // A tab a user cannot switch to shows nothing to compare.
        if (!inner->isTabEnabled(place.inner))
            return shown;
        inner->setCurrentIndex(place.inner);
        QCoreApplication::processEvents();
        page = inner->widget(place.inner);
    }
    return shown + controlsShown(page) + viewsShown(page);
}

void TestPageFill::clearAllByDialog()
{
    link->prompts.onExec = [](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("cbAll"))->click();
        d->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    };
    w->clearAction->trigger();
    link->prompts.onExec = nullptr;
}

void TestPageFill::readController()
{
    zr733_controller_class* c = link->object();
    c->setConnection(true);
    c->read_alldata();
    c->setConnection(false);
}

void TestPageFill::everyPageSameMadeFirstOrLazily_data()
{
    QTest::addColumn<QList<UserStep>>("steps");
    // Lines some pages show either way: the page, and the line's start.
    using Lines = QList<std::pair<PagePlace, QString>>;
    QTest::addColumn<Lines>("shownEitherWay");
    using S = UserStep;
    QTest::newRow("-c") << QList<S> { S::cStartA } << Lines();
    QTest::newRow("open") << QList<S> { S::openA } << Lines();
    // The compound scenes' bank scrolls over the 300 channels of show A,
    // and the DMX input page's range tool covers them.
    QTest::newRow("second open before the idle work ends")
        << QList<S> { S::openB, S::threeTurns, S::openA }
        << Lines { { { mtActives, atCompound }, QStringLiteral("scroll bar 0 in 0..290") },
               { { mtSettings, stDmxIn },
                   QStringLiteral("guardedSpinBox '300 in 1..300' enabled 0 visible 1 at 615,490") } };
    // Events generation off shows the one channel switching it on gives;
    // the masks' "to" box names the last of the 512 channels again.
    QTest::newRow("open, clear everything")
        << QList<S> { S::openA, S::clearAll }
        << Lines { { { mtSettings, stDmxOut },
                       QStringLiteral("QSpinBox '512 in 1..512' enabled 0 visible 1 at 250,50") },
               { { mtMasks, ascene_mask_editor::tabGroupChannels },
                   QStringLiteral("guardedSpinBox '512 in 1..512' enabled 0 visible 1 at 200,110") } };
    QTest::newRow("controller read") << QList<S> { S::controllerRead } << Lines();
    QTest::newRow("open, language change, open") << QList<S> { S::openA, S::languageChange, S::openB } << Lines();
}

void TestPageFill::runUserSteps(
    const QList<UserStep>& steps, bool madeFirst, const QString& showA, const QString& showB)
{
    zr733_controller_class* c = link->object();
    const auto open = [&](const QString& path) {
        link->prompts.answers << path;
        w->openAction->trigger();
    };
    const auto showWindow = [&] {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        if (!madeFirst)
            return;
        QTRY_VERIFY(w->idleWorkDone());
        for (const PagePlace& place : everyPlace())
            visit(place);
        w->tabWidget_main->setCurrentIndex(mtScenes);
    };
    if (steps.first() != UserStep::cStartA) {
        build();
        showWindow();
    }
    for (const UserStep step : steps) {
        switch (step) {
        case UserStep::cStartA:
            // As the window loop does with a file named at start.
            QCOMPARE(c->read_confDataFromFile(showA), ConfigReadResult::Loaded);
            build();
            emit c->readFileFinished();
            showWindow();
            break;
        case UserStep::openA:
            open(showA);
            break;
        case UserStep::openB:
            open(showB);
            break;
        case UserStep::threeTurns:
            for (int turn = 0; turn < 3; ++turn)
                QCoreApplication::processEvents(QEventLoop::AllEvents);
            break;
        case UserStep::clearAll:
            clearAllByDialog();
            break;
        case UserStep::controllerRead:
            readController();
            break;
        case UserStep::languageChange:
            // As the window loop rebuilds it.
            w->hide();
            delete w;
            build();
            w->fileRead();
            showWindow();
            break;
        }
        if (QTest::currentTestFailed())
            return;
    }
}

// Each page shows the same whether it was made with the window and
// refreshed since, or made after the user's steps by the switch to it.
void TestPageFill::everyPageSameMadeFirstOrLazily()
{
    QFETCH(QList<UserStep>, steps);
    using Lines = QList<std::pair<PagePlace, QString>>;
    QFETCH(Lines, shownEitherWay);
    QTemporaryDir dir;
    const QString showA = dir.filePath(QStringLiteral("a.cfg733"));
    const QString showB = dir.filePath(QStringLiteral("b.cfg733"));
    // Show A: 300 output channels, events generation over every channel,
    // a DMX input limit of 200, the active scenes set; show B: 100 output
    // channels and the rest as cleared.
    {
        zr733_controller_class a;
        fillSmallShow(a);
        put16(a.confData, img::dmxOutCount, 300);
        put16(a.confData, img::evGenFrom, 0);
        put16(a.confData, img::evGenTo, 511);
        put16(a.confData, img::dmxInLimit, 200);
        putActiveScenes(a.confData, 47, 5, 3, 3, 4, 0, 5, 14);
        a.sceneGroups[0] = { 5, 7 };
        QVERIFY(a.write_confDataToFile(showA, false));
        zr733_controller_class b;
        put16(b.confData, img::dmxOutCount, 100);
        QVERIFY(b.write_confDataToFile(showB, false));
    }
    // The controller holds show B.
    const auto prepare = [&] {
        closeBench();
        openBench();
        link->add(serials::a);
        zr733_controller_class* c = link->object();
        if (!steps.contains(UserStep::controllerRead))
            return;
        QCOMPARE(c->read_confDataFromFile(showB), ConfigReadResult::Loaded);
        c->setConnection(true);
        c->send_alldata();
        c->setConnection(false);
        c->ClearConfig(clrAll);
    };

    prepare();
    runUserSteps(steps, true, showA, showB);
    if (QTest::currentTestFailed())
        return;
    const QList<PagePlace> places = everyPlace();
    QList<QStringList> first;
    for (const PagePlace& place : places)
        first << visit(place);
    for (const auto& [at, text] : shownEitherWay) {
        qsizetype p = 0;
        while (p < places.size() && (places[p].mainTab != at.mainTab || places[p].inner != at.inner))
            ++p;
        QVERIFY2(p < places.size(), qPrintable(text));
        QVERIFY2(std::any_of(first[p].cbegin(), first[p].cend(), [&](const QString& l) { return l.startsWith(text); }),
            qPrintable(text));
    }

    QStringList differing;
    for (qsizetype p = 0; p < places.size(); ++p) {
        prepare();
        runUserSteps(steps, false, showA, showB);
        if (QTest::currentTestFailed())
            return;
        const QStringList lazily = visit(places[p]);
        if (lazily == first[p])
            continue;
        QString where = QStringLiteral("page %1,%2:").arg(places[p].mainTab).arg(places[p].inner);
        for (qsizetype i = 0; i < qMax(lazily.size(), first[p].size()); ++i)
            if (lazily.value(i) != first[p].value(i)) {
                where += QStringLiteral("\n  first:  %1\n  lazily: %2").arg(first[p].value(i), lazily.value(i));
                break;
            }
        differing << where;
    }
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
}

void TestPageFill::tabsSameMadeFirstOrAfter_data()
{
    QTest::addColumn<PagePlace>("current"); // the page shown when the change comes
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("setBefore"); // the settings that open tabs are set before the change
    struct Named
    {
        const char* name;
        PagePlace place;
    };
    // Every tab of the Events, Active scenes and Settings pages, and two
    // pages without tabs of the window's.
    const QList<Named> places { { "Events/Inputs", { mtEvents, etInputs } }, { "Events/DMX In", { mtEvents, etDmxIn } },
        { "Events/Clock", { mtEvents, etClock } }, { "Events/Internal", { mtEvents, etInternal } },
        { "Events/Delayed", { mtEvents, etDelayed } }, { "Events/Remote Control", { mtEvents, etRemote } },
        { "Events/DMX Output", { mtEvents, etDmxOut } }, { "Scenes", { mtScenes, -1 } },
        { "Visual Project", { mtVisual, -1 } }, { "Active scenes/Settings", { mtActives, atSettings } },
        { "Active scenes/Compound", { mtActives, atCompound } }, { "Settings/Inputs", { mtSettings, stInputs } },
        { "Settings/DMX Output", { mtSettings, stDmxOut } }, { "Settings/DMX Input", { mtSettings, stDmxIn } },
        { "Settings/Remote Control", { mtSettings, stRemote } },
        { "Settings/Descriptions", { mtSettings, stDescriptions } }, { "Settings/Other", { mtSettings, stOther } } };
    const QList<std::tuple<const char*, Change, bool>> changes { { "file read, set to cleared", Change::fileRead,
                                                                     true },
        { "file read, cleared to set", Change::fileRead, false },
        { "controller read, set to cleared", Change::controllerRead, true },
        { "controller read, cleared to set", Change::controllerRead, false }, { "clear all", Change::clearAll, true } };
    for (const Named& p : places)
        for (const auto& [name, change, setBefore] : changes) {
            // Tabs a user cannot choose before the change.
            const bool closed = (p.place.mainTab == mtEvents && p.place.inner >= etRemote)
                || (p.place.mainTab == mtActives && p.place.inner == atCompound);
            if (closed && !setBefore)
                continue;
            QTest::addRow("%s, %s", p.name, name) << p.place << change << setBefore;
        }
    // The window made anew: the tab shown before is gone with it.
    QTest::newRow("language change") << PagePlace { mtActives, atCompound } << Change::languageChange << true;
}

// The tabs one page opens on another (the "Remote Control" and "DMX
// Output" events tabs, the "Compound scenes edition" tab) and the range one
// gives another (the control channel's) follow the configuration after a
// file read, a controller read, Clear or a language change, whichever page
// and tab are shown then: a window whose pages were all made and shown
// before shows the same as one built afterwards with every page made then.
// The settings set: a remote-control address, events generation, the
// active scenes and a DMX input limit of 200; cleared: none of them.
void TestPageFill::tabsSameMadeFirstOrAfter()
{
    QFETCH(PagePlace, current);
    QFETCH(Change, change);
    QFETCH(bool, setBefore);
    const auto putSettings = [](zr733_controller_class& c) {
        putActiveScenes(c.confData, 47, 5, 3, 3, 4, 0, 5, 14);
        put16(c.confData, img::evGenFrom, 0);
        put16(c.confData, img::evGenTo, 511);
        put16(c.confData, img::dmxInLimit, 200);
    };
    QTemporaryDir dir;
    const QString after = dir.filePath(QStringLiteral("after.cfg733"));
    {
        zr733_controller_class c;
        if (!setBefore)
            putSettings(c);
        QVERIFY(c.write_confDataToFile(after, false));
    }
    zr733_controller_class* c = link->object();
    if (change == Change::controllerRead) {
        // The controller holds the configuration of after the change.
        link->add(serials::a);
        QCOMPARE(c->read_confDataFromFile(after), ConfigReadResult::Loaded);
        c->setConnection(true);
        c->send_alldata();
        c->setConnection(false);
        c->ClearConfig(clrAll);
    }
    if (setBefore) {
        putSettings(*c);
        c->rcAddress = 5;
    }
    // A window with every page made, those that decide on others looked at once.
    const auto buildAndLook = [&] {
        build();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTRY_VERIFY_WITH_TIMEOUT(w->everyPartMade(), 60000);
        for (const PagePlace& place : { PagePlace { mtActives, atSettings }, PagePlace { mtSettings, stDmxOut },
                 PagePlace { mtSettings, stDmxIn }, PagePlace { mtSettings, stRemote } })
            visit(place);
    };
    buildAndLook();
    if (QTest::currentTestFailed())
        return;
    w->tabWidget_main->setCurrentIndex(current.mainTab);
    if (current.inner >= 0) {
        QVERIFY(innerTabs(current.mainTab)->isTabEnabled(current.inner));
        innerTabs(current.mainTab)->setCurrentIndex(current.inner);
    }
    QCoreApplication::processEvents();
    switch (change) {
    case Change::fileRead:
        QCOMPARE(c->read_confDataFromFile(after), ConfigReadResult::Loaded);
        break;
    case Change::controllerRead:
        readController();
        break;
    case Change::clearAll:
        clearAllByDialog();
        break;
    case Change::languageChange:
        w->hide();
        delete w;
        buildAndLook();
        break;
    }
    if (QTest::currentTestFailed())
        return;
    const QStringList first = tabStates(w);
    // The box of the active scenes is the page's own, not the
    // configuration's (a controller read leaves it as it was): the window
    // made afterwards is given the same.
    const bool checked = w->activeScenesConf->isChecked();

    // Whichever tab was shown, the configuration after a change is the
    // same: the window made after it is made once for each change.
    const QString key = QStringLiteral("%1 %2 %3").arg(int(change)).arg(setBefore).arg(checked);
    if (!madeAfter.contains(key)) {
        w->hide();
        delete w;
        buildAndLook();
        if (QTest::currentTestFailed())
            return;
        w->activeScenesConf->setChecked(checked);
        madeAfter.insert(key, tabStates(w));
    }
    QCOMPARE(first, madeAfter.value(key));
}

QTEST_MAIN(TestPageFill)
#include "tst_page_fill.moc"
