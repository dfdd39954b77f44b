// The fixture dialog as a person meets it in the visualisation window, over
// the sample fixtures library (a par with a basic and a "Wide" variant and a
// fountain): what it shows of the fixture it edits, and that cancelling it
// after "Add fixture" or "Paste from clipboard" leaves the project as it was.
// Then the example library people start with, read whole: each of its
// models added through the dialog, complete, with its figure, channels and
// descriptions as written, and each of its words whole where the program
// shows it, in every language.

#include "app/font_substitutes.h"
#include "model/config_read_result.h"
#include "model/zr733_controller_class.h"
#include "resources/init_resources.h"
#include "tests/app/cell_room.h"
#include "tests/app/offscreen_screen.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/program_translation.h"
#include "tests/visual/project_text.h"
#include "tests/visual/sketch_host.h"
#include "visual/dialogs/ctrl_effects.h"
#include "visual/dialogs/design_chnls.h"
#include "visual/dialogs/dmx_reloc_class.h"
#include "visual/dialogs/modi_fxt_class.h"
#include "visual/project/channel_functions.h"
#include "visual/window/fixture_info.h"
#include "visual/window/light_modes.h"
#include "visual/window/vis_canvas.h"
#include "visual/window/vis_window_host.h"
#include "visual/window/zr_vgraph_class.h"
#include "xml/xml_node.h"
#include "xml/xml_writer.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {
// A fixture to make through the dialog: the library choice, its place
// and its first DMX channel.
struct NewFixture
{
    QString provider, model, variant;
    QPoint at;
    int first;
};

// The whole project description as the configuration file would carry it.
QString projectDescText()
{
    QString text;
    QTextStream out(&text);
    writeNode(out, *vis_project->projectDesc);
    return text;
}

QString leaf(xml_node* node, const char* name)
{
    const QString* v = node ? node->elementValue(QLatin1String(name)) : nullptr;
    return v ? *v : QStringLiteral("<none>");
}

QString exampleLibrary() { return qEnvironmentVariable("ZR_SOURCE_DIR") + QStringLiteral("/examples/fixtures.fxl"); }

// The languages of the program, by the codes the descriptions are chosen by.
const QStringList languages { "en", "pl", "de", "fr", "it", "es", "ru" };

// A fixture's figure: "shape width x height", then its anchor when it has one.
QString figureText(const lightEffect& fx)
{
    static const char* const shapes[] = { "line", "circle", "fountain" };
    static const char* const anchors[] = { "", " left_up", " left_down", " right_up", " right_down" };
    return QString("%1 %2 x %3%4")
        .arg(QLatin1String(shapes[qBound(0, fx.shape, 2)]))
        .arg(fx.lightWidth)
        .arg(fx.lightHeight)
        .arg(QLatin1String(anchors[qBound(0, fx.anchor, 4)]));
}

// The fixture channel of each function it has: letter and channel number.
QString channelsByFunction(const lightEffect& fx)
{
    QStringList parts;
    for (int code = 0; code < fnCount; ++code)
        if (fx.fnChannel[code] != -1)
            parts << functionLetters.at(code) + QString::number(fx.fnChannel[code]);
    return parts.join(u' ');
}

// A library channel as written: its number and function, then its colour
// (after the colour's name, when it has one) or its switching thresholds.
QString channelText(const xml_node& channel)
{
    QStringList parts;
    const QString* nr = channel.attribute(QStringLiteral("nr"));
    const QString* function = channel.elementValue(QStringLiteral("function"));
    parts << (nr ? *nr : QStringLiteral("<no nr>")) << (function ? *function : QStringLiteral("<no function>"));
    if (const xml_elem* colour = channel.element(QStringLiteral("color"))) {
        if (const QString* name = colour->attribute(QStringLiteral("name")))
            parts << *name;
        parts << colour->value;
    }
    if (const xml_elem* mode = channel.element(QStringLiteral("mode"))) {
        const QString* lo = mode->attribute(QStringLiteral("lvllo"));
        const QString* hi = mode->attribute(QStringLiteral("lvlhi"));
        parts << QString("%1-%2").arg(lo ? *lo : QString("?"), hi ? *hi : QString("?"));
    }
    return parts.join(u' ');
}

// The languages a "description" element holds a text in, in its order; an
// empty text counts as none.
QStringList describedIn(xml_node* owner)
{
    QStringList found;
    const xml_node* description = owner->findChild(QStringLiteral("description"));
    if (!description)
        return found;
    for (const auto& text : description->elements)
        if (!text->value.trimmed().isEmpty())
            found << text->name;
    return found;
}

// The text an item or a channel is described by in a language, as written.
QString describedAs(xml_node& owner, const QString& language)
{
    xml_node* description = owner.findChild(QStringLiteral("description"));
    const QString* text = description ? description->elementValue(language) : nullptr;
    return text ? *text : QString();
}

// The room a label's line has as its window draws it: its contents less its
// margins and indent, up to a shown control that stands over its right part,
// and only as far as `clip` (the view it lies in) shows it.
int labelRoom(const QLabel& l, const QWidget& clip)
{
    QRect room = l.contentsRect().adjusted(l.margin() + qMax(0, l.indent()), 0, -l.margin(), 0);
    for (const QObject* o : l.parentWidget()->children()) {
        const auto* other = qobject_cast<const QWidget*>(o);
        if (other && other != &l && other->isVisible() && other->geometry().intersects(l.geometry()))
            room.setRight(qMin(room.right(), other->x() - l.x() - 1));
    }
    return QRect(l.mapTo(&clip, room.topLeft()), room.size()).intersected(clip.rect()).width();
}

// The room a combo box gives its current text in its closed box, and the
// width the text takes there with the style's margin.
std::pair<int, int> comboRoom(const QComboBox& c)
{
    QStyleOptionComboBox opt;
    opt.initFrom(&c);
    opt.editable = c.isEditable();
    opt.frame = c.hasFrame();
    opt.subControls = QStyle::SC_All;
    const QRect edit = c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c);
    return { QFontMetrics(c.font()).horizontalAdvance(c.currentText()) + (c.isEditable() ? 4 : 2), edit.width() };
}

// What does not fit where it is shown, one line each.
struct Cuts
{
    void measure(const QString& where, const QString& text, int needed, int room)
    {
        if (needed > room)
            lines << QString("%1 \"%2\": needs %3 px, has %4 px").arg(where, text).arg(needed).arg(room);
    }
    QStringList lines;
};

// What the fixture dialog shows and holds, captured while it is open.
struct DialogView
{
    QString provider, model, variant, itemNr, channels, title;
    int firstMaximum = -1;
    bool relocEnabled = false;
    int relocRows = -1;
};

} // namespace

class TestFixtureFromLibrary : public QObject
{
    Q_OBJECT
public:
    // A laptop's screen, the smallest the program is used on.
    static void initMain() { useOffscreenScreen(QSize(1366, 768)); }

private slots:
    void initTestCase()
    {
        initResources();
        // The program's own fonts, as it installs them at start-up.
        installFontSubstitutes();
    }
    void init();
    void cleanup();
    void dialogShowsItsFixture_data();
    void dialogShowsItsFixture();
    void countFollowsTheChoice();
    void cancelLeavesTheProject_data();
    void cancelLeavesTheProject();
    void exampleLibraryModels();
    void exampleModelAdded_data();
    void exampleModelAdded();
    void exampleWordsWhole_data();
    void exampleWordsWhole();
    void showNumbersItsModelsOtherwise();
    void modelOfNoLibraryInUse();

private:
    // The window point over a canvas point, and the press on the shown
    // canvas there.
    QPoint at(const QPoint& c) const { return { c.x() - w->hScroll, c.y() - w->vScroll + w->menuBar()->height() }; }
    void rightPress(const QPoint& canvasPoint)
    {
        QTest::mousePress(w->canvas, Qt::RightButton, Qt::NoModifier, w->canvas->mapFrom(w.data(), at(canvasPoint)));
    }
    // A right click at the canvas point and a click on the entry of the
    // menu that opened there.
    void menuEntry(const QPoint& canvasPoint, QAction* entry)
    {
        rightPress(canvasPoint);
        QMenu* menu = w->fixtureMenu->isVisible() ? w->fixtureMenu : w->canvasMenu;
        QVERIFY(menu->isVisible());
        QVERIFY(menu->actions().contains(entry));
        QVERIFY(entry->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        QVERIFY(!menu->isVisible());
    }
    void makeWindow();
    // The design window opened afresh, as after a configuration was read.
    void reopenWindow()
    {
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        makeWindow();
    }
    // "Add fixture" at the canvas point with the model chosen and the first
    // channel set, then "OK"; what the dialog showed of the model once
    // chosen: "N channels, start to M, relocation on/off".
    QString addFixtureSeen(const NewFixture& f);
    // "Add fixture" at the fixture's place, chosen and addressed in the
    // dialog, "OK".
    void addFixture(const NewFixture& f) { QVERIFY(!addFixtureSeen(f).isEmpty()); }
    // Shows the dialog as a modal run would, for the mouse and keys.
    static void showDialog(QDialog* d)
    {
        d->show();
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(d));
    }

    // The program in `language`, its compiled translation installed.
    void speak(const QString& language);
    // The example library's item added through the dialog at `place` from
    // channel `first`, its relocation table opened there and measured.
    void addExampleItem(xml_node& item, const QString& language, const QPoint& place, int first, Cuts& cuts);
    // The item's details box, opened from the fixture's menu, measured.
    void measureDetails(xml_node& item, const QString& language, const QPoint& place, Cuts& cuts);
    // The fixture's light control dialog, opened as the window opens it,
    // measured.
    void measureLightControl(lightEffect* fx, xml_node& item, const QString& language, Cuts& cuts);

    std::unique_ptr<FakePrompt> fake;
    std::unique_ptr<SketchHost> host;
    std::unique_ptr<QTranslator> translator;
    QPointer<zrVGraph_class> w;
};

void TestFixtureFromLibrary::init()
{
    fake = std::make_unique<FakePrompt>();
    host = std::make_unique<SketchHost>();
    vis_project = new v_project;
    const QString library
        = qEnvironmentVariable("ZR_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/visual_project/library.fxl");
    QVERIFY2(QFileInfo::exists(library), qPrintable(library + ": missing; is ZR_SOURCE_DIR set?"));
    QVERIFY(vis_project->readLibrary(library));
    QVERIFY(vis_project->hierarchy);
    makeWindow();
}

void TestFixtureFromLibrary::makeWindow()
{
    w = new zrVGraph_class(nullptr, true);
    vis_project->visWindow = w.data();
    w->actionAuto->setChecked(false);
    w->autoZoomChanged();
    w->setupBackground();
    w->resize(700, 600);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->zoom100();
    QCOMPARE(w->baseScale, 1.0);
    fake->clear();
}

void TestFixtureFromLibrary::cleanup()
{
    fake->onExec = nullptr;
    if (w)
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete vis_project;
    vis_project = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    host.reset();
    fake.reset();
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

void TestFixtureFromLibrary::speak(const QString& language)
{
    QVERIFY2(installProgramTranslation(translator, QStringLiteral(ZR_QM_DIR), language), qPrintable(language));
}

QString TestFixtureFromLibrary::addFixtureSeen(const NewFixture& f)
{
    QString seen;
    fake->onExec = [&](QDialog* dialog) {
        auto* d = qobject_cast<ModiFxt_class*>(dialog);
        QVERIFY(d);
        showDialog(d);
        for (const auto& [box, text] : { std::pair<QComboBox*, QString>(d->cbProvider, f.provider),
                 std::pair<QComboBox*, QString>(d->cbModel, f.model),
                 std::pair<QComboBox*, QString>(d->cbVariant, f.variant) }) {
            const int i = box->findText(text);
            QVERIFY2(i > 0, qPrintable(text));
            box->setCurrentIndex(i);
        }
        seen = QString("%1 channels, start to %2, relocation %3")
                   .arg(d->lbNumberOfCh->text())
                   .arg(d->sbDmx->maximum())
                   .arg(d->pbReloc->isEnabled() ? "on" : "off");
        d->sbDmx->setValue(f.first);
        QTest::mouseClick(d->okButton, Qt::LeftButton);
        QCOMPARE(d->result(), int(QDialog::Accepted));
    };
    menuEntry(f.at, w->actAddFixture);
    fake->onExec = nullptr;
    return seen;
}

void TestFixtureFromLibrary::dialogShowsItsFixture_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("itemNr");
    QTest::addColumn<int>("channels");
    QTest::newRow("par, basic") << "Par"
                                << "basic" << 1 << "10" << 4;
    QTest::newRow("par, wide") << "Par"
                               << "Wide" << 5 << "20" << 2;
    QTest::newRow("fountain, its only variant") << "Fountain"
                                                << "basic" << 30 << "30" << 2;
}

// Made through "Add fixture", then opened with "Edit fixture": the dialog
// shows the fixture's own model and that item's channels, and "OK" with
// nothing changed leaves the fixture as it was.
void TestFixtureFromLibrary::dialogShowsItsFixture()
{
    QFETCH(QString, model);
    QFETCH(QString, variant);
    QFETCH(int, first);
    QFETCH(QString, itemNr);
    QFETCH(int, channels);
    const QString provider = model == QLatin1String("Fountain") ? QStringLiteral("Beta") : QStringLiteral("Acme");
    const QPoint place(300, 250);
    addFixture({ provider, model, variant, place, first });
    QCOMPARE(vis_project->fixtures.size(), 1);
    lightEffect* fx = vis_project->fixtures.first();
    QCOMPARE(leaf(fx->deviceNode, "library"), itemNr);
    QCOMPARE(fx->channelCount, channels);
    QCOMPARE(fx->firstChannel, first - 1);
    const QString device = projectDescText();
    const QString map = mapText(*vis_project);
    xml_node* item = fx->libItem;
    const QString functions = fx->functions;

    DialogView seen;
    fake->onExec = [&seen](QDialog* dialog) {
        if (auto* table = qobject_cast<dmxReloc_class*>(dialog)) {
            seen.relocRows = table->twReloc->rowCount();
            QTest::mouseClick(table->pbCancel, Qt::LeftButton);
            return;
        }
        auto* d = qobject_cast<ModiFxt_class*>(dialog);
        QVERIFY(d);
        showDialog(d);
        seen.title = d->windowTitle();
        seen.provider = d->cbProvider->currentText();
        seen.model = d->cbModel->currentText();
        seen.variant = d->cbVariant->currentText();
        seen.itemNr = d->cbVariant->currentData().toString();
        seen.channels = d->lbNumberOfCh->text();
        seen.firstMaximum = d->sbDmx->maximum();
        seen.relocEnabled = d->pbReloc->isEnabled();
        if (seen.relocEnabled)
            QTest::mouseClick(d->pbReloc, Qt::LeftButton);
        QTest::mouseClick(d->okButton, Qt::LeftButton);
        QCOMPARE(d->result(), int(QDialog::Accepted));
    };
    menuEntry(place, w->actEditFixture);
    QCOMPARE(w->contextFixture, fx);

    QCOMPARE(seen.title, QString("Fixture No. 1"));
    QCOMPARE(seen.provider, provider);
    QCOMPARE(seen.model, model);
    QCOMPARE(seen.variant, variant);
    QCOMPARE(seen.itemNr, itemNr);
    QCOMPARE(seen.channels, QString::number(channels));
    QCOMPARE(seen.firstMaximum, 513 - channels);
    QVERIFY(seen.relocEnabled);
    QCOMPARE(seen.relocRows, channels);
    // Saved unchanged: the fixture and its device element are as they were.
    QCOMPARE(vis_project->fixtures.size(), 1);
    QCOMPARE(fx->libItem, item);
    QCOMPARE(fx->channelCount, channels);
    QCOMPARE(fx->firstChannel, first - 1);
    QCOMPARE(fx->functions, functions);
    QCOMPARE(mapText(*vis_project), map);
    QCOMPARE(projectDescText(), device);
}

// Choosing in the dialog of a new fixture, to and fro: the count, the
// start's limit and the relocation table's rows are the chosen item's.
void TestFixtureFromLibrary::countFollowsTheChoice()
{
    QStringList seen;
    fake->onExec = [&seen](QDialog* dialog) {
        if (auto* table = qobject_cast<dmxReloc_class*>(dialog)) {
            seen << QString("rows %1").arg(table->twReloc->rowCount());
            QTest::mouseClick(table->pbCancel, Qt::LeftButton);
            return;
        }
        auto* d = qobject_cast<ModiFxt_class*>(dialog);
        QVERIFY(d);
        showDialog(d);
        const auto look = [&seen, d](const QString& provider, const QString& model, const QString& variant) {
            d->cbProvider->setCurrentIndex(d->cbProvider->findText(provider));
            d->cbModel->setCurrentIndex(d->cbModel->findText(model));
            d->cbVariant->setCurrentIndex(d->cbVariant->findText(variant));
            seen << QString("%1 %2 %3: %4 channels, start to %5")
                        .arg(provider, model, variant, d->lbNumberOfCh->text())
                        .arg(d->sbDmx->maximum());
            if (d->pbReloc->isEnabled())
                QTest::mouseClick(d->pbReloc, Qt::LeftButton);
        };
        look("Acme", "Par", "basic");
        look("Acme", "Par", "Wide");
        look("Acme", "Par", "basic");
        look("Beta", "Fountain", "basic");
        look("Acme", "Par", "Wide");
        QTest::mouseClick(d->cancelButton, Qt::LeftButton);
    };
    menuEntry(QPoint(300, 300), w->actAddFixture);
    QCOMPARE(seen,
        QStringList(
            { "Acme Par basic: 4 channels, start to 509", "rows 4", "Acme Par Wide: 2 channels, start to 511", "rows 2",
                "Acme Par basic: 4 channels, start to 509", "rows 4", "Beta Fountain basic: 2 channels, start to 511",
                "rows 2", "Acme Par Wide: 2 channels, start to 511", "rows 2" }));
}

void TestFixtureFromLibrary::cancelLeavesTheProject_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("emptyProject");
    QTest::newRow("add, Cancel") << "add" << false << false;
    QTest::newRow("add, Escape") << "add" << true << false;
    QTest::newRow("add to an empty project, Cancel") << "add" << false << true;
    QTest::newRow("paste, Cancel") << "paste" << false << false;
    QTest::newRow("paste, Escape") << "paste" << true << false;
    QTest::newRow("edit, Cancel") << "edit" << false << false;
    QTest::newRow("edit, Escape") << "edit" << true << false;
}

// A dialog left with "Cancel" or Escape after the user chose another model,
// address and label: an added or pasted fixture goes again, an edited one
// stays as it was; the project's fixtures, channels, description and
// status are those of before.
void TestFixtureFromLibrary::cancelLeavesTheProject()
{
    QFETCH(QString, entry);
    QFETCH(bool, escape);
    QFETCH(bool, emptyProject);
    const QPoint par(200, 200);
    if (!emptyProject) {
        addFixture({ "Acme", "Par", "basic", par, 1 });
        addFixture({ "Beta", "Fountain", "basic", QPoint(400, 300), 10 });
        QCOMPARE(vis_project->fixtures.size(), 2);
        QVERIFY(vis_project->isComplete());
        QCOMPARE(mapText(*vis_project), QString("1:1 2:1 3:1 4:1 10:2 11:2"));
    }
    QSignalSpy status(vis_project, &v_project::validated);
    const bool completeBefore = vis_project->isComplete();
    const int fixturesBefore = int(vis_project->fixtures.size());
    const QString descBefore = projectDescText();
    const QString mapBefore = mapText(*vis_project);
    host->counts.clear();
    fake->clear();

    int runs = 0;
    fake->onExec = [&](QDialog* dialog) {
        auto* d = qobject_cast<ModiFxt_class*>(dialog);
        QVERIFY(d);
        ++runs;
        showDialog(d);
        d->cbVariant->setCurrentIndex(d->cbVariant->findText("Wide"));
        d->sbDmx->setValue(3);
        QTest::keyClicks(d->leLabel, "spare");
        if (escape)
            QTest::keyClick(d->cbProvider, Qt::Key_Escape);
        else
            QTest::mouseClick(d->cancelButton, Qt::LeftButton);
        QCOMPARE(d->result(), int(QDialog::Rejected));
        QVERIFY(!d->isVisible());
    };
    if (entry == QLatin1String("add")) {
        menuEntry(QPoint(600, 500), w->actAddFixture);
    } else if (entry == QLatin1String("paste")) {
        menuEntry(par, w->actCopy);
        menuEntry(QPoint(600, 500), w->actPaste);
    } else {
        menuEntry(par, w->actEditFixture);
    }
    fake->onExec = nullptr;
    QCOMPARE(runs, 1);

    QCOMPARE(int(vis_project->fixtures.size()), fixturesBefore);
    QCOMPARE(mapText(*vis_project), mapBefore);
    QCOMPARE(projectDescText(), descBefore);
    // The fixture count shown ends where it started, and the project's
    // status with it.
    if (entry != QLatin1String("edit"))
        QCOMPARE(host->counts, QList<int>({ fixturesBefore + 1, fixturesBefore }));
    QVERIFY(!status.isEmpty());
    QCOMPARE(status.last().at(0).toBool(), completeBefore);
    QVERIFY(!fake->titles().contains("Incomplete fixture(s) found!"));
    // Nothing is left on the canvas of what was cancelled.
    int icons = 0;
    for (QObject* child : w->canvas->children())
        if (child->inherits("fixture_icon"))
            ++icons;
    QCOMPARE(icons, fixturesBefore);
    // The clipboard keeps its fixture, for another paste.
    if (entry == QLatin1String("paste"))
        QCOMPARE(w->clipboardFixture, fixtureNr(*vis_project, 1));
    // Read again from the description, as from the saved file: the same
    // fixtures on the same channels.
    vis_project->readDevices();
    QCOMPARE(int(vis_project->fixtures.size()), fixturesBefore);
    QCOMPARE(mapText(*vis_project), mapBefore);
}

// The example library reads without a word, and its models are the
// dialog's choices: one provider, five models and variants, each on its
// own item.
void TestFixtureFromLibrary::exampleLibraryModels()
{
    QVERIFY2(QFileInfo::exists(exampleLibrary()), qPrintable(exampleLibrary()));
    QVERIFY(vis_project->readLibrary(exampleLibrary()));
    QCOMPARE(fake->titles(), QStringList());
    QStringList tree;
    for (const auto& provider : vis_project->hierarchy->children)
        for (const auto& model : provider->children)
            for (const auto& variant : model->elements)
                tree << QString("%1 / %2 / %3 = %4").arg(provider->name, model->name, variant->name, variant->value);
    QCOMPARE(tree,
        QStringList({ "Generic / RGB Par / 4 ch = 1", "Generic / RGB Par / 6 ch = 2", "Generic / Dimmer / _basic_ = 3",
            "Generic / Colour Changer / _basic_ = 4", "Generic / Fountain / _basic_ = 5" }));
    // Every item is described in every language of the program, and lists
    // each of its channels, 1 to its range in order, described so too:
    // those the visualisation does not draw as well.
    for (const auto& item : vis_project->extLibrary->children) {
        const QString* number = item->attribute(QStringLiteral("nr"));
        QVERIFY(number);
        const QString nr = *number;
        QCOMPARE(describedIn(item.get()), languages);
        xml_node* dmx = item->findChild(QStringLiteral("dmx"));
        QVERIFY2(dmx, qPrintable(nr));
        QStringList listed, expected;
        for (int c = 1; c <= leaf(dmx, "range").toInt(); ++c)
            expected << QString::number(c);
        for (const auto& channel : dmx->children) {
            const QString* channelNr = channel->attribute(QStringLiteral("nr"));
            listed << (channelNr ? *channelNr : QStringLiteral("<no nr>"));
            QVERIFY2(describedIn(channel.get()) == languages, qPrintable(nr + ": " + channelText(*channel)));
        }
        QVERIFY2(!expected.isEmpty(), qPrintable(nr));
        QVERIFY2(listed == expected, qPrintable(nr + ": " + listed.join(u',')));
    }
}

void TestFixtureFromLibrary::exampleModelAdded_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("itemNr");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QStringList>("written"); // the item's channels
    QTest::addColumn<QString>("functions");
    QTest::addColumn<QString>("functionChannels");
    QTest::addColumn<QList<int>>("lit"); // values from the fixture's first channel on
    QTest::addColumn<QString>("seen"); // the light's colour, or a fountain's water level
    const QStringList parChannels { "1 dimmer", "2 brightness R 255,0,0", "3 brightness G 0,255,0",
        "4 brightness B 0,0,255" };
    QTest::newRow("RGB par, 4 channels") << "RGB Par"
                                         << "4 ch"
                                         << "1" << 4 << "circle 300 x 300" << parChannels << "RGB-D-------"
                                         << "R2 G3 B4 D1" << QList<int> { 128, 255, 0, 255 } << "#800080";
    QTest::newRow("RGB par, 6 channels") << "RGB Par"
                                         << "6 ch"
                                         << "2" << 6 << "circle 300 x 300"
                                         << parChannels + QStringList { "5 <no function>", "6 <no function>" }
                                         << "RGB-D-------"
                                         << "R2 G3 B4 D1" << QList<int> { 255, 0, 255, 0, 255, 255 } << "#00ff00";
    QTest::newRow("dimmer") << "Dimmer"
                            << "basic"
                            << "3" << 1 << "line 400 x 50 left_up" << QStringList { "1 dimmer" } << "----D-------"
                            << "D1" << QList<int> { 128 } << "#808080";
    QTest::newRow("colour changer") << "Colour Changer"
                                    << "basic"
                                    << "4" << 5 << "circle 400 x 250"
                                    << QStringList { "1 dimmer", "2 filter R 255,0,0", "3 filter G 0,255,0",
                                           "4 filter B 0,0,255", "5 filter 255,160,0" }
                                    << "----Drgbm---"
                                    << "D1 r2 g3 b4 m5" << QList<int> { 255, 0, 0, 0, 255 } << "#ffa000";
    QTest::newRow("fountain") << "Fountain"
                              << "basic"
                              << "5" << 2 << "fountain 100 x 300"
                              << QStringList { "1 spring", "2 spring-switch 100-155" } << "---------SW-"
                              << "S1 W2" << QList<int> { 200, 255 } << "level 200";
}

// Each model of the example library, added through the dialog as a person
// adds it: a complete fixture with the figure, channels and functions the
// library writes for it, described in the details box, lit in its colour,
// and the same when the project is read again.
void TestFixtureFromLibrary::exampleModelAdded()
{
    QFETCH(QString, model);
    QFETCH(QString, variant);
    QFETCH(QString, itemNr);
    QFETCH(int, channels);
    QFETCH(QString, figure);
    QFETCH(QStringList, written);
    QFETCH(QString, functions);
    QFETCH(QString, functionChannels);
    QFETCH(QList<int>, lit);
    QFETCH(QString, seen);
    QVERIFY2(QFileInfo::exists(exampleLibrary()), qPrintable(exampleLibrary()));
    QVERIFY(vis_project->readLibrary(exampleLibrary()));
    addFixture({ "Generic", model, variant, QPoint(300, 250), 7 });
    QCOMPARE(vis_project->fixtures.size(), 1);
    QVERIFY(!fake->titles().contains("Incomplete fixture(s) found!"));

    quint8 values[512] = {};
    for (int i = 0; i < lit.size(); ++i)
        values[6 + i] = quint8(lit.at(i));
    const auto check = [&](lightEffect* fx, const char* when) {
        QVERIFY2(fx->complete, when);
        QCOMPARE(leaf(fx->deviceNode, "library"), itemNr);
        QCOMPARE(leaf(fx->libItem, "provider"), QString("Generic"));
        QCOMPARE(leaf(fx->libItem, "model"), model);
        QCOMPARE(fx->channelCount, channels);
        QCOMPARE(fx->firstChannel, 6);
        QCOMPARE(figureText(*fx), figure);
        QCOMPARE(fx->functions, functions);
        QCOMPARE(channelsByFunction(*fx), functionChannels);
        xml_node* dmx = fx->libItem->findChild(QStringLiteral("dmx"));
        QVERIFY(dmx);
        QStringList channelsWritten;
        for (const auto& channel : dmx->children)
            channelsWritten << channelText(*channel);
        QCOMPARE(channelsWritten, written);
        if (fx->shape == shapeFountain) {
            QCOMPARE(QString("level %1").arg(fx->fountainLevel(values)), seen);
        } else {
            fx->mixColor(values);
            QCOMPARE(fx->color.name(), seen);
        }
    };
    lightEffect* fx = vis_project->fixtures.first();
    check(fx, "added");
    if (QTest::currentTestFailed())
        return;
    // The details box shows the model's English description.
    const QString english = *fx->libItem->findChild(QStringLiteral("description"))->elementValue(QStringLiteral("en"));
    QVERIFY2(
        fixture_info::text(*fx).split(QStringLiteral("\r\n")).contains(english), qPrintable(fixture_info::text(*fx)));
    // Read again from the project's own copy of the model, as from its file.
    vis_project->readDevices();
    QCOMPARE(vis_project->fixtures.size(), 1);
    check(vis_project->fixtures.first(), "read again");
}

void TestFixtureFromLibrary::exampleWordsWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& code : languages)
        QTest::newRow(qPrintable(code)) << code;
}

// Every text of the example library, in every language of the program,
// whole where the program shows it: each model's provider, model and variant
// in the fixture dialog's choices and its description in its details box,
// each channel's description in the relocation table of the fixture dialog
// after its "( n ) " and in the light control dialog after its translated
// "Channel n: ". Each is measured in the font its widget draws
// it in against the room the widget gives it there.
void TestFixtureFromLibrary::exampleWordsWhole()
{
    QFETCH(QString, language);
    speak(language);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(vis_project->readLibrary(exampleLibrary()));
    Cuts cuts;
    int added = 0;
    for (const auto& item : vis_project->extLibrary->children) {
        if (item->name != QLatin1String("item"))
            continue;
        const QPoint place(120 + 230 * (added % 3), 120 + 250 * (added / 3));
        addExampleItem(*item, language, place, 1 + 10 * added, cuts);
        if (QTest::currentTestFailed())
            return;
        ++added;
        QCOMPARE(int(vis_project->fixtures.size()), added);
        lightEffect* fx = vis_project->fixtures.last();
        QCOMPARE(leaf(fx->deviceNode, "library"), *item->attribute(QStringLiteral("nr")));
        measureDetails(*item, language, place, cuts);
        if (QTest::currentTestFailed())
            return;
        measureLightControl(fx, *item, language, cuts);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(added, 5);
    for (const QString& line : std::as_const(cuts.lines))
        qWarning("cut: %s", qPrintable(line));
    QVERIFY2(cuts.lines.isEmpty(), qPrintable(QString("%1 texts cut").arg(cuts.lines.size())));
}

void TestFixtureFromLibrary::addExampleItem(
    xml_node& item, const QString& language, const QPoint& place, int first, Cuts& cuts)
{
    const QString nr = *item.attribute(QStringLiteral("nr"));
    xml_node* dmx = item.findChild(QStringLiteral("dmx"));
    QVERIFY2(dmx, qPrintable(nr));
    const int channels = leaf(dmx, "range").toInt();
    int tables = 0;
    bool ran = false;
    fake->onExec = [&](QDialog* dialog) {
        if (auto* table = qobject_cast<dmxReloc_class*>(dialog)) {
            ++tables;
            showDialog(table);
            QTableWidget* view = table->twReloc;
            QCOMPARE(view->rowCount(), channels);
            for (int row = 0; row < view->rowCount(); ++row) {
                xml_node* channel
                    = dmx->findChildByAttr(QStringLiteral("channel"), QStringLiteral("nr"), QString::number(row + 1));
                // Every row names its channel.
                QVERIFY2(channel, qPrintable(QString("item %1 channel %2").arg(nr).arg(row + 1)));
                const QString name = describedAs(*channel, language);
                QVERIFY2(!name.trimmed().isEmpty(), qPrintable(QString("item %1 channel %2").arg(nr).arg(row + 1)));
                const QString text = view->item(row, 0)->text();
                QCOMPARE(text, QString("( %1 ) ").arg(row + 1) + name);
                view->scrollToItem(view->item(row, 0));
                const CellRoom room = cellRoom(view, view->model()->index(row, 0), text);
                cuts.measure(QString("%1: item %2, relocation table row %3").arg(language, nr).arg(row + 1), text,
                    room.needed, room.available);
            }
            QTest::mouseClick(table->pbCancel, Qt::LeftButton);
            return;
        }
        auto* d = qobject_cast<ModiFxt_class*>(dialog);
        QVERIFY(d);
        ran = true;
        showDialog(d);
        for (const auto& [box, name] : { std::pair<QComboBox*, const char*>(d->cbProvider, "provider"),
                 std::pair<QComboBox*, const char*>(d->cbModel, "model") }) {
            const int i = box->findText(leaf(&item, name));
            QVERIFY2(i > 0, qPrintable(leaf(&item, name)));
            box->setCurrentIndex(i);
        }
        // The variant by the item it names; one without a name is shown as
        // the translated "basic".
        const int v = d->cbVariant->findData(nr);
        QVERIFY2(v > 0, qPrintable(nr));
        d->cbVariant->setCurrentIndex(v);
        const QString* variant = item.elementValue(QStringLiteral("variant"));
        QCOMPARE(
            d->cbVariant->currentText(), variant ? *variant : QCoreApplication::translate("ModiFxt_class", "basic"));
        for (const QComboBox* box : { d->cbProvider, d->cbModel, d->cbVariant }) {
            const auto [needed, room] = comboRoom(*box);
            cuts.measure(QString("%1: item %2, fixture dialog %3").arg(language, nr, box->objectName()),
                box->currentText(), needed, room);
        }
        d->sbDmx->setValue(first);
        QCOMPARE(d->pbReloc->isEnabled(), channels >= 2);
        if (d->pbReloc->isEnabled())
            QTest::mouseClick(d->pbReloc, Qt::LeftButton);
        QTest::mouseClick(d->okButton, Qt::LeftButton);
        QCOMPARE(d->result(), int(QDialog::Accepted));
    };
    menuEntry(place, w->actAddFixture);
    fake->onExec = nullptr;
    QVERIFY(ran);
    QCOMPARE(tables, channels >= 2 ? 1 : 0);
}

void TestFixtureFromLibrary::measureDetails(xml_node& item, const QString& language, const QPoint& place, Cuts& cuts)
{
    // The real box, as the program shows it; a timer finds it shown,
    // measures it and ends it.
    const QString nr = *item.attribute(QStringLiteral("nr"));
    const QString description = describedAs(item, language);
    QString lines;
    setPrompt(nullptr);
    const auto back = qScopeGuard([this] { setPrompt(fake.get()); });
    QTimer finder;
    finder.setInterval(0);
    connect(&finder, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        finder.stop();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            lines = label->text();
            const QString where = QString("%1: item %2, details box").arg(language, nr);
            const QFontMetrics fm(label->font());
            const int room = label->contentsRect().width();
            if (label->wordWrap()) {
                for (const QString& word :
                    description.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                    cuts.measure(where + " word", word, fm.horizontalAdvance(word), room);
                cuts.measure(where + " height", description, label->heightForWidth(label->width()), label->height());
            } else {
                cuts.measure(where, description, fm.horizontalAdvance(description), room);
            }
            const QRect screen = box->screen()->availableGeometry();
            if (!screen.contains(box->frameGeometry()))
                cuts.lines << QString("%1: box at %2 beyond the screen").arg(where, QDebug::toString(box->geometry()));
        }
        box->done(0);
    });
    finder.start();
    menuEntry(place, w->actShowDetails);
    QVERIFY2(lines.split(QStringLiteral("\r\n")).contains(description), qPrintable(lines));
}

void TestFixtureFromLibrary::measureLightControl(lightEffect* fx, xml_node& item, const QString& language, Cuts& cuts)
{
    // The window opens light control dialogs in its offline presentation.
    const int mode = w->lightMode;
    w->lightMode = lmOffline;
    w->designFxt(fx);
    w->lightMode = mode;
    QVERIFY(!vis_project->ctrlDialogs.isEmpty());
    QPointer<ctrlEffects> d = qobject_cast<ctrlEffects*>(vis_project->ctrlDialogs.last());
    QVERIFY(d);
    const auto closed = qScopeGuard([&d] {
        if (d)
            d->close();
    });
    QVERIFY(QTest::qWaitForWindowExposed(d));
    // The dialog offers the channels the visualisation draws: those with a
    // function.
    QStringList expected;
    for (const auto& channel : item.findChild(QStringLiteral("dmx"))->children)
        if (channel->elementValue(QStringLiteral("function")))
            expected << QCoreApplication::translate("ctrlEffects", "Channel %1: ")
                            .arg(*channel->attribute(QStringLiteral("nr")))
                    + describedAs(*channel, language);
    QStringList labels;
    for (int r = 0; r < d->rowCount(); ++r) {
        const QLabel* label = d->row(r)->lbChannel;
        labels << label->text();
        cuts.measure(QString("%1: item %2, light control row %3")
                         .arg(language, *item.attribute(QStringLiteral("nr")))
                         .arg(r + 1),
            label->text(), QFontMetrics(label->font()).horizontalAdvance(label->text()),
            labelRoom(*label, *d->twChnls->viewport()));
    }
    QCOMPARE(labels, expected);
}

namespace {

// A fixture's model as a person reads it: the status bar's description,
// then its channels and function letters.
QString modelText(const lightEffect& fx)
{
    return QString("%1; %2 channels %3%4")
        .arg(fx.describeFixture())
        .arg(fx.channelCount)
        .arg(fx.functions)
        .arg(fx.complete ? "" : " incomplete");
}

// Clears the run's configuration object when the test ends, passed or not.
struct PrimaryConfig
{
    PrimaryConfig() { zr733_controller = &config; }
    ~PrimaryConfig() { zr733_controller = nullptr; }
    zr733_controller_class config;
};

} // namespace

// A show made with another library, opened while the example library is
// read (as "-c" and "-l" do): the show's own item 1 is "Acme / Spot", the
// example's item 1 "Generic / RGB Par / 4 ch", its item 2 the 6-channel
// variant. Each fixture added gets the model chosen, with the channels the
// dialog showed; the show's fixtures keep theirs; all come back so after
// Save and Open, and the added fixture's dialog shows its model again.
void TestFixtureFromLibrary::showNumbersItsModelsOtherwise()
{
    PrimaryConfig run;
    const QString show = qEnvironmentVariable("ZR_SOURCE_DIR") + "/tests/fuzz/corpus/config_file/full_show.cfg733";
    QCOMPARE(run.config.read_confDataFromFile(show), ConfigReadResult::Loaded);
    QVERIFY(vis_project->readLibrary(exampleLibrary()));
    reopenWindow();
    fake->clear();
    QCOMPARE(vis_project->fixtures.size(), 24);
    const QString spot = modelText(*vis_project->fixtures.first());
    QCOMPARE(spot, QString("Fixture No. 1 : Spot: Acme ( 1 - ? ); 0 channels ------------"));

    QCOMPARE(addFixtureSeen({ "Generic", "RGB Par", "4 ch", QPoint(620, 380), 500 }),
        QString("4 channels, start to 509, relocation on"));
    QCOMPARE(addFixtureSeen({ "Generic", "RGB Par", "6 ch", QPoint(300, 500), 20 }),
        QString("6 channels, start to 507, relocation on"));
    // No box but the two dialogs.
    QCOMPARE(fake->titles(), QStringList({ "Fixture No. 25", "Fixture No. 26" }));
    QCOMPARE(vis_project->fixtures.size(), 26);
    const QStringList added { "Fixture No. 25 : RGB Par: 4 ch: Generic ( 500 - 503 ); 4 channels RGB-D-------",
        "Fixture No. 26 : RGB Par: 6 ch: Generic ( 20 - 25 ); 6 channels RGB-D-------" };
    const QString map = "20:26 21:26 22:26 23:26 500:25 501:25 502:25 503:25";
    const auto check = [&](const char* when) {
        QCOMPARE(vis_project->fixtures.size(), 26);
        for (int i = 0; i < 24; ++i) {
            lightEffect* fx = vis_project->fixtures.at(i);
            QCOMPARE(leaf(fx->libItem, "provider") + " / " + leaf(fx->libItem, "model"), QString("Acme / Spot"));
            QCOMPARE(leaf(fx->deviceNode, "library"), QString("1"));
        }
        QCOMPARE(
            QStringList({ modelText(*fixtureNr(*vis_project, 25)), modelText(*fixtureNr(*vis_project, 26)) }), added);
        QVERIFY2(mapText(*vis_project) == map, when);
        // Every device names its own item, each number once in the show.
        QStringList numbers;
        for (const auto& item : vis_project->projectLibrary()->children)
            numbers << *item->attribute("nr");
        QCOMPARE(numbers.size(), 3);
        QCOMPARE(QSet<QString>(numbers.begin(), numbers.end()).size(), 3);
        for (lightEffect* fx : vis_project->fixtures)
            QCOMPARE(*fx->libItem->attribute("nr"), leaf(fx->deviceNode, "library"));
    };
    check("added");
    if (QTest::currentTestFailed())
        return;

    QTemporaryDir dir;
    const QString saved = dir.filePath("show.cfg733");
    QVERIFY(run.config.write_confDataToFile(saved, false));
    QCOMPARE(run.config.read_confDataFromFile(saved), ConfigReadResult::Loaded);
    reopenWindow();
    check("saved and opened");
    if (QTest::currentTestFailed())
        return;

    // The dialogs show each fixture's model, and "OK" keeps it: a show's
    // own model that the example library lacks is on no entry.
    QStringList shown;
    fake->onExec = [&shown](QDialog* dialog) {
        auto* d = qobject_cast<ModiFxt_class*>(dialog);
        QVERIFY(d);
        showDialog(d);
        shown << QString("%1 / %2 / %3: %4")
                     .arg(d->cbProvider->currentText(), d->cbModel->currentText(), d->cbVariant->currentText(),
                         d->lbNumberOfCh->text());
        QTest::mouseClick(d->okButton, Qt::LeftButton);
        QCOMPARE(d->result(), int(QDialog::Accepted));
    };
    menuEntry(QPoint(620, 380), w->actEditFixture);
    menuEntry(QPoint(100, 0), w->actEditFixture);
    fake->onExec = nullptr;
    QCOMPARE(shown, QStringList({ "Generic / RGB Par / 4 ch: 4", "<choose one> / <choose one> / <choose one>: ?" }));
    check("edited");
}

// The library the models were listed from released while the window stays
// open: a model that the show's own library does not hold is given to no
// fixture, and the person is told why.
void TestFixtureFromLibrary::modelOfNoLibraryInUse()
{
    addFixture({ "Acme", "Par", "basic", QPoint(200, 200), 1 });
    const QString before = projectDescText();
    vis_project->releaseLibrary();
    fake->clear();
    QStringList seen;
    fake->onExec = [&seen](QDialog* dialog) {
        auto* d = qobject_cast<ModiFxt_class*>(dialog);
        QVERIFY(d);
        showDialog(d);
        for (const auto& [box, text] : { std::pair<QComboBox*, QString>(d->cbProvider, "Beta"),
                 std::pair<QComboBox*, QString>(d->cbModel, "Fountain") })
            box->setCurrentIndex(box->findText(text));
        seen << d->cbVariant->currentText() + ": " + d->lbNumberOfCh->text();
        QTest::mouseClick(d->okButton, Qt::LeftButton);
        seen << (d->isVisible() ? "still open" : "closed");
        QTest::mouseClick(d->cancelButton, Qt::LeftButton);
    };
    menuEntry(QPoint(200, 200), w->actEditFixture);
    fake->onExec = nullptr;
    QCOMPARE(seen, QStringList({ "basic: ?", "still open" }));
    QCOMPARE(fake->titles(), QStringList({ "Fixture No. 1", "Library" }));
    QCOMPARE(fake->texts().last(),
        QString("The model chosen is in no fixtures library in use:\nread its library again or choose another one!"));
    QCOMPARE(projectDescText(), before);
    QCOMPARE(modelText(*vis_project->fixtures.first()),
        QString("Fixture No. 1 : Par: Acme ( 1 - 4 ); 4 channels RGB-D-------"));
}

QTEST_MAIN(TestFixtureFromLibrary)
#include "tst_fixture_from_library.moc"
