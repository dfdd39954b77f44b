// Nothing left in English where the user's language has the words: every
// window and dialog of the program made in Polish (the main window with each
// page and tab made, its menus and operation panel, the monitoring windows
// with content, the main window's dialogs, the visualisation window and its
// dialogs) shows no text that the Polish translation source holds finished
// for its English, be it a label, button, group title, tab, combo item,
// header, cell, window title, menu entry or tooltip. And every text the code
// asks a translation for is asked in the context the translation sources
// hold it in: the refresh of the sources must place each text the code
// translates, and must find each class's texts in a class that answers for
// them, or the sources hold a translation the program never finds.

#include "app/font_substitutes.h"
#include "app/gui_class.h"
#include "app/qt_translation.h"
#include "link/monitor/btn_lbl.h"
#include "link/panel/right_panel_widget.h"
#include "model/zr733_controller_class.h"
#include "resources/init_resources.h"
#include "tests/app/main_window_test.h"
#include "tests/app/window_tour.h"
#include "tests/link/monitor_fixture.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/program_translation.h"
#include "tests/translations/ts_file.h"
#include "tests/visual/light_bench.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

namespace {

const QString language = QStringLiteral("pl");

QString sourceDir() { return qEnvironmentVariable("ZR_SOURCE_DIR", QStringLiteral(ZR_SOURCE_DIR_BUILT)); }

// A text as the user reads it: without the accelerator marks ("&&" is a
// plain ampersand).
QString withoutMarks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] == QLatin1Char('&'))
                out += QLatin1Char('&');
            else
                out += text[i];
            continue;
        }
        out += text[i];
    }
    return out.trimmed();
}

// How many letters a text has besides its placeholders.
int lettersBesidesPlaceholders(QString text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    text.remove(placeholder);
    return int(std::count_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); }));
}

// The whole-text pattern of a text with placeholders: each one stands for
// whatever the program puts there.
QRegularExpression patternOf(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d{1,2}|n)"));
    QString pattern;
    int from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        pattern += QRegularExpression::escape(text.mid(from, m.capturedStart() - from)) + QStringLiteral(".*");
        from = int(m.capturedEnd());
    }
    pattern += QRegularExpression::escape(text.mid(from));
    return QRegularExpression(
        QRegularExpression::anchoredPattern(pattern), QRegularExpression::DotMatchesEverythingOption);
}

// Collects the texts shown in English that the translation source has in
// the language, once each.
class UntranslatedCheck
{
public:
    explicit UntranslatedCheck(const TsFile& ts)
    {
        for (const Message& m : ts.messages) {
            if (!m.type.isEmpty() || m.forms.isEmpty())
                continue;
            for (const QString& form : m.forms) {
                const QString t = withoutMarks(form);
                translations.insert(t);
                if (t.contains(QLatin1Char('%')) && lettersBesidesPlaceholders(t) >= 2)
                    translationPatterns << patternOf(t);
            }
            const QString source = withoutMarks(m.source);
            // A text the language writes as English does is no finding.
            bool same = false;
            for (const QString& form : m.forms)
                same = same || withoutMarks(form) == source;
            if (same || lettersBesidesPlaceholders(source) == 0)
                continue;
            if (source.contains(QLatin1Char('%'))) {
                if (lettersBesidesPlaceholders(source) >= 2)
                    sourcePatterns << patternOf(source);
            } else {
                sources.insert(source);
            }
        }
    }

    // One shown text; `what` says what it is.
    void text(const QObject* where, const QString& what, const QString& shown)
    {
        const QString t = withoutMarks(shown);
        if (t.isEmpty())
            return;
        check(where, what, t);
        if (t.contains(QLatin1Char('\n')))
            for (const QString& line : t.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                check(where, what, line.trimmed());
    }

    // A text pane listing items, each line naming its item first.
    void itemLines(const QObject* where, const QString& what, const QString& shown)
    {
        text(where, what, shown);
        for (const QString& line : shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString tail = line.section(QLatin1Char(' '), 1).trimmed();
            if (!tail.isEmpty())
                check(where, what, tail);
        }
    }

    // Every widget of the window of `top`, shown or not: what a page
    // holds hidden comes forward with a click.
    void widgetTree(QWidget* top)
    {
        QWidget* window = top->window();
        text(window, QStringLiteral("window title"), window->windowTitle());
        QList<QWidget*> all { window };
        all += window->findChildren<QWidget*>();
        for (QWidget* w : std::as_const(all)) {
            if (w->window() != window)
                continue;
            text(w, QStringLiteral("tooltip"), w->toolTip());
            if (auto* l = qobject_cast<QLabel*>(w)) {
                const bool rich = l->textFormat() == Qt::RichText
                    || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
                if (rich) {
                    QTextDocument doc;
                    doc.setHtml(l->text());
                    text(l, QStringLiteral("label"), doc.toPlainText());
                } else {
                    text(l, QStringLiteral("label"), l->text());
                }
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                text(b, QStringLiteral("button"), b->text());
            } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                text(g, QStringLiteral("group title"), g->title());
            } else if (auto* t = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < t->count(); ++i) {
                    text(t, QStringLiteral("tab"), t->tabText(i));
                    text(t, QStringLiteral("tab tooltip"), t->tabToolTip(i));
                }
            } else if (auto* c = qobject_cast<QComboBox*>(w)) {
                for (int i = 0; i < c->count(); ++i)
                    text(c, QStringLiteral("combo item"), c->itemText(i));
            } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
                itemLines(e, QStringLiteral("text"), e->toPlainText());
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                text(e, QStringLiteral("field"), e->text());
                text(e, QStringLiteral("field placeholder"), e->placeholderText());
            } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
                itemView(v);
            }
            if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
                text(s, QStringLiteral("special value"), s->specialValueText());
            if (auto* s = qobject_cast<QSpinBox*>(w)) {
                text(s, QStringLiteral("prefix"), s->prefix());
                text(s, QStringLiteral("suffix"), s->suffix());
            }
        }
    }

    // A menu's entries and their tooltips, submenus included.
    void actions(const QObject* where, const QList<QAction*>& list)
    {
        for (const QAction* a : list) {
            text(where, QStringLiteral("menu entry"), a->text());
            if (a->toolTip() != withoutMarks(a->text()))
                text(where, QStringLiteral("menu entry tooltip"), a->toolTip());
            if (a->menu())
                actions(a->menu(), a->menu()->actions());
        }
    }

    QStringList findings;
    int checked = 0; // texts looked at

private:
    void check(const QObject* where, const QString& what, const QString& t)
    {
        ++checked;
        if (!isEnglish(t))
            return;
        const QString line = QStringLiteral("%1: %2 %3 \"%4\"").arg(language, pathOf(where), what, t);
        if (!seen.contains(line)) {
            seen.insert(line);
            findings << line;
        }
    }

    // Whether a text is English the translation has otherwise; each text
    // is judged once, however many places show it.
    bool isEnglish(const QString& t)
    {
        const auto known = verdicts.constFind(t);
        if (known != verdicts.constEnd())
            return *known;
        bool english = !translations.contains(t) && sources.contains(t);
        for (int i = 0; !english && !translations.contains(t) && i < sourcePatterns.size(); ++i)
            english = sourcePatterns[i].match(t).hasMatch();
        for (int i = 0; english && i < translationPatterns.size(); ++i)
            english = !translationPatterns[i].match(t).hasMatch();
        verdicts.insert(t, english);
        return english;
    }

    void itemView(QAbstractItemView* v)
    {
        QAbstractItemModel* m = v->model();
        if (!m)
            return;
        const QModelIndex root = v->rootIndex();
        for (int c = 0; c < m->columnCount(root); ++c)
            text(v, QStringLiteral("column header"), m->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < m->rowCount(root); ++r) {
            text(v, QStringLiteral("row header"), m->headerData(r, Qt::Vertical).toString());
            for (int c = 0; c < m->columnCount(root); ++c) {
                const QModelIndex index = m->index(r, c, root);
                text(v, QStringLiteral("cell"), index.data(Qt::DisplayRole).toString());
                text(v, QStringLiteral("cell tooltip"), index.data(Qt::ToolTipRole).toString());
            }
        }
    }

    QSet<QString> sources;
    QSet<QString> translations;
    QList<QRegularExpression> sourcePatterns;
    QList<QRegularExpression> translationPatterns;
    QHash<QString, bool> verdicts;
    QSet<QString> seen;
};

void verifyNone(const UntranslatedCheck& check)
{
    qInfo("%d texts looked at", check.checked);
    QVERIFY(check.checked > 0);
    for (const QString& line : check.findings)
        qWarning("English: %s", qPrintable(line));
    QVERIFY2(
        check.findings.isEmpty(), qPrintable(QStringLiteral("%1 texts shown in English").arg(check.findings.size())));
}

} // namespace

class TestUntranslatedTexts : public MainWindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mainWindow();
    void monitorWindows();
    void shellDialogs();
    void visualWindow();
    void contextsHeld();

private:
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<FakePrompt> fake;
    TsFile ts;
};

void TestUntranslatedTexts::initTestCase()
{
    initResources();
    installFontSubstitutes();
    ts = readTs(sourceDir() + QStringLiteral("/translations/Orvanta733_%1.ts").arg(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QVERIFY(ts.messages.size() > 1000);
}

// The language as the program installs it: Qt's own texts, then the
// program's translator, asked first.
void TestUntranslatedTexts::init()
{
    fake = std::make_unique<FakePrompt>();
    installQtTranslation(language);
    QVERIFY2(installProgramTranslation(translator, QStringLiteral(ZR_QM_DIR), language), qPrintable(language));
    openBench();
}

void TestUntranslatedTexts::cleanup()
{
    closeBench();
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    removeQtTranslation();
    fake.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestUntranslatedTexts::mainWindow()
{
    // Content where the pages have tables to fill: a program of three steps
    // and an action of each kind of event; connected to a controller, so
    // that the operation panel shows the link.
    zr733_controller_class* c = link->object();
    link->add(serials::a);
    c->programList.setStepCount(0, 3);
    for (int event : { evDmxIn, evVirtual, evTimer, evDmxOut, evInput })
        c->actionTable.appendAction(event);
    gui_class* window = build();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->rightPanel->connectButton->click();
    QVERIFY(c->isConnected());
    UntranslatedCheck check(ts);
    QSet<QTabWidget*> done;
    visitTabs(window, check, done);
    check.actions(window->menuBar(), window->menuBar()->actions());
    verifyNone(check);
}

void TestUntranslatedTexts::monitorWindows()
{
    // Each window with content: the internal states name two active scenes
    // and nothing else, and the scenes' row shows their descriptions.
    closeBench(); // the monitoring box has a simulated controller of its own
    MonitorFixture m;
    m.mon->setStates({ 0x0001, 0, 0, 0, 0 }, { 4, 11 }, {}, {}, {});
    m.o()->sceneDesc[4] = QStringLiteral("Morning");
    m.box->shInputsClicked();
    m.box->shDmxInClicked();
    m.box->shDmxOutClicked();
    m.box->shStatesClicked();
    pokaz* states = m.box->statesWindow;
    QVERIFY(states);
    auto* scenes = qobject_cast<btn_lbl*>(states->table->cellWidget(1, 0));
    QVERIFY(scenes);
    scenes->descrButton->click();
    m.box->reload();
    UntranslatedCheck check(ts);
    for (pokaz* w : { m.box->inputsWindow.data(), m.box->dmxInWindow.data(), m.box->dmxOutWindow.data(), states }) {
        QVERIFY(w);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        check.widgetTree(w);
    }
    check.widgetTree(m.box.get());
    const auto stop = qScopeGuard([&] { m.box->stopSh(shAll); });
    verifyNone(check);
    // What the states window says of nothing is in the language too.
    const auto* programs = qobject_cast<QTextEdit*>(states->table->cellWidget(2, 1));
    QVERIFY(programs);
    QCOMPARE(programs->toPlainText(), QCoreApplication::translate("internal_states_texts", "none"));
    QVERIFY(programs->toPlainText() != QLatin1String("none"));
}

void TestUntranslatedTexts::shellDialogs()
{
    UntranslatedCheck check(ts);
    auto look = [&](QWidget* w) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        check.widgetTree(w);
    };
    showShellDialogs(look);
    verifyNone(check);
}

void TestUntranslatedTexts::visualWindow()
{
    loadProjectText(*vis_project, rgbProject());
    zrVGraph_class window(nullptr, true);
    window.fieldWidth = 1000;
    window.fieldHeight = 800;
    vis_project->visWindow = &window;
    const auto back = qScopeGuard([] { vis_project->visWindow = nullptr; });
    UntranslatedCheck check(ts);
    auto look = [&](QWidget* w) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        check.widgetTree(w);
    };
    look(&window);
    check.actions(&window, window.findChildren<QAction*>());
    showVisualDialogs(window, look);
    verifyNone(check);
}

// The refresh of the translation sources reads the code as the compiler
// does not: a tr() it cannot place in a class, or a class without the
// translation functions of its own (whose tr() then asks in another
// context), is a text whose translation the program never finds.
void TestUntranslatedTexts::contextsHeld()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString fresh = tmp.filePath(QStringLiteral("fresh_%1.ts").arg(language));
    QProcess lupdate;
    lupdate.setWorkingDirectory(sourceDir());
    QStringList args { QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-recursive") };
    args << QStringLiteral(ZR_TR_DIRS).split(QLatin1Char(','), Qt::SkipEmptyParts) << QStringLiteral("-ts") << fresh;
    lupdate.start(QStringLiteral(ZR_LUPDATE), args);
    QVERIFY(lupdate.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(lupdate.readAllStandardError() + lupdate.readAllStandardOutput());
    QVERIFY2(lupdate.exitCode() == 0, qPrintable(output));
    QStringList faults;
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String("tr() cannot be called without context"))
            || line.contains(QLatin1String("lacks Q_OBJECT macro")))
            faults << line.trimmed();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // Each context the code's texts are placed in is one the sources hold,
    // with each of its texts.
    const TsFile placed = readTs(fresh);
    QVERIFY2(placed.error.isEmpty(), qPrintable(placed.error));
    QSet<QString> held;
    for (const Message& m : std::as_const(ts.messages))
        held.insert(m.key());
    QStringList missing;
    for (const Message& m : placed.messages)
        if (!held.contains(m.key()))
            missing << m.context + QStringLiteral(" \"") + m.source + QLatin1Char('"');
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    QVERIFY(placed.messages.size() > 1000);
}

QTEST_MAIN(TestUntranslatedTexts)
#include "tst_untranslated_texts.moc"
