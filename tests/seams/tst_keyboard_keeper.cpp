// Keys that reach a window with nothing to type into (a monitoring window,
// which a Wayland compositor gives the keyboard as it shows) land in the
// field the person works in, in the window they last worked in, as if typed
// there, unless a menu is open: the menu takes them. Offscreen widgets; the keys given to the window as the window
// system gives them.

#include "seams/window_stacking.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// `typed` given to the native window `w` key by key ("\b": Backspace).
void typeInto(QWindow* w, const QString& typed)
{
    for (const QChar c : typed) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(w, Qt::Key_Backspace);
        else
            QTest::keyClick(w, c.toLatin1());
    }
}
} // namespace

class TestKeyboardKeeper : public QObject
{
    Q_OBJECT
private slots:
    void keysLandInTheField_data();
    void keysLandInTheField();
    void theWindowLastWorkedIn();
    void anOpenMenuTakesTheKeys();
};

void TestKeyboardKeeper::keysLandInTheField_data()
{
    QTest::addColumn<QString>("field"); // "spin" or "line"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a level") << "spin"
                             << "57"
                             << "57";
    QTest::newRow("a name, a mistake mended") << "line"
                                              << "Par\b\bom"
                                              << "Pom";
}

// A window with a field at work, a monitoring-like window opened over it
// that gets the keys: the field shows what was typed, and the keys do
// nothing in the window that got them (its button is not pressed).
void TestKeyboardKeeper::keysLandInTheField()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    QWidget main;
    auto* layout = new QVBoxLayout(&main);
    auto* spin = new QSpinBox(&main);
    spin->setRange(0, 255);
    auto* line = new QLineEdit(&main);
    layout->addWidget(spin);
    layout->addWidget(line);
    QWidget* target = field == QLatin1String("spin") ? static_cast<QWidget*>(spin) : line;
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    target->setFocus();
    if (spin == target)
        spin->selectAll();

    QWidget tool(&main, Qt::Tool);
    auto* stop = new QPushButton(QStringLiteral("Stop monitoring"), &tool);
    bool stopped = false;
    connect(stop, &QPushButton::clicked, this, [&stopped] { stopped = true; });
    stop->setFocus();
    takeNoKeyboard(&tool);
    tool.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tool));

    // Spaces would press a button with the focus there.
    typeInto(tool.windowHandle(), typed + QStringLiteral(" "));
    const QString got = spin == target ? spin->text() : line->text();
    QCOMPARE(got.trimmed(), shown);
    QVERIFY(!stopped);
    if (spin == target)
        QCOMPARE(spin->value(), shown.toInt());
}

// Of two windows the person worked in, the keys go to the one last active.
void TestKeyboardKeeper::theWindowLastWorkedIn()
{
    QLineEdit first;
    QLineEdit second;
    first.show();
    second.show();
    first.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&first));
    QWidget tool(&first, Qt::Tool);
    takeNoKeyboard(&tool);
    tool.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tool));
    second.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&second));

    typeInto(tool.windowHandle(), QStringLiteral("12"));
    QCOMPARE(second.text(), QStringLiteral("12"));
    QCOMPARE(first.text(), QString());
}

// A menu opened from the window worked in (as Alt and its letter open one)
// while a monitoring-like window holds the keyboard: Down twice and Return
// given to that window choose the menu's second entry, and the field worked in
// keeps its level.
void TestKeyboardKeeper::anOpenMenuTakesTheKeys()
{
    QWidget main;
    auto* spin = new QSpinBox(&main);
    spin->setRange(0, 255);
    spin->setValue(57);
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    spin->setFocus();

    QWidget tool(&main, Qt::Tool);
    takeNoKeyboard(&tool);
    tool.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tool));

    QMenu views(&main);
    views.addAction(QStringLiteral("View Inputs"));
    QAction* second = views.addAction(QStringLiteral("View States"));
    QAction* chosen = nullptr;
    connect(&views, &QMenu::triggered, this, [&chosen](QAction* a) { chosen = a; });
    views.popup(main.mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(&views));
    QTest::keyClick(tool.windowHandle(), Qt::Key_Down);
    QTest::keyClick(tool.windowHandle(), Qt::Key_Down);
    QTest::keyClick(tool.windowHandle(), Qt::Key_Return);
    QVERIFY2(chosen == second,
        qPrintable(QStringLiteral("chosen %1, active %2, spin %3")
                       .arg(chosen ? chosen->text() : QStringLiteral("none"),
                           views.activeAction() ? views.activeAction()->text() : QStringLiteral("none"))
                       .arg(spin->value())));
    QCOMPARE(spin->value(), 57);
}

QTEST_MAIN(TestKeyboardKeeper)
#include "tst_keyboard_keeper.moc"
