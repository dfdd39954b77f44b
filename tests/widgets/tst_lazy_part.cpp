// A lazy part is made once, when a widget of it is first reached or when it
// is told to; a widget reached while the part is being made does not make
// it again; the widgets made on a host already on screen show with it, but
// those hidden on purpose; a lazy page is made with its wiring done and is
// reachable from that wiring.

#include "widgets/lazy_part.h"

#include <QLabel>
#include <QTest>
#include <memory>

namespace {
// A host with a part of two labels; the second is hidden on purpose.
struct Host
{
    Host()
    {
        part.setMaker(
            [this] {
                ++makes;
                first = new QLabel(QStringLiteral("first"), &widget);
                // Reached while being made: the label made above, no second make.
                seenWhileMaking = first.get();
                second = new QLabel(QStringLiteral("second"), &widget);
                second.get()->hide();
            },
            &widget);
    }
    QWidget widget;
    lazy_part part;
    lazy_widget<QLabel> first { part };
    lazy_widget<QLabel> second { part };
    QLabel* seenWhileMaking = nullptr;
    int makes = 0;
};
} // namespace

class TestLazyPart : public QObject
{
    Q_OBJECT
private slots:
    void madeOnceWhenReached();
    void newWidgetsShowOnAHostOnScreen_data();
    void newWidgetsShowOnAHostOnScreen();
    void pageMadeWithItsWiring();
};

void TestLazyPart::madeOnceWhenReached()
{
    Host h;
    QVERIFY(!h.part.isMade());
    QCOMPARE(h.first.made(), nullptr);
    QCOMPARE(h.makes, 0);
    QCOMPARE(h.first->text(), QStringLiteral("first"));
    QCOMPARE(h.makes, 1);
    QVERIFY(h.part.isMade());
    QCOMPARE(h.seenWhileMaking, h.first.made());
    QVERIFY(!h.part.make());
    QCOMPARE(h.second->text(), QStringLiteral("second"));
    QCOMPARE(h.makes, 1);
}

void TestLazyPart::newWidgetsShowOnAHostOnScreen_data()
{
    QTest::addColumn<bool>("hostShown");
    QTest::newRow("host on screen") << true;
    QTest::newRow("host hidden") << false;
}

void TestLazyPart::newWidgetsShowOnAHostOnScreen()
{
    QFETCH(bool, hostShown);
    Host h;
    if (hostShown) {
        h.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.widget));
    }
    QVERIFY(h.part.make());
    QCOMPARE(h.first.made()->isVisible(), hostShown);
    QVERIFY(!h.second.made()->isVisible());
    // Shown later, the host shows its children as any widget does.
    h.widget.show();
    QVERIFY(h.first.made()->isVisible());
    QVERIFY(!h.second.made()->isVisible());
}

void TestLazyPart::pageMadeWithItsWiring()
{
    QWidget tab;
    lazy_page<QLabel> page;
    QLabel* reachedByWiring = nullptr;
    page.setMaker([&tab] { return new QLabel(QStringLiteral("page"), &tab); }, &tab,
        [&page, &reachedByWiring](QLabel* made) {
            made->setText(QStringLiteral("wired"));
            reachedByWiring = page.made();
        });
    QCOMPARE(page.made(), nullptr);
    QCOMPARE(page->text(), QStringLiteral("wired"));
    QCOMPARE(reachedByWiring, page.made());
    QVERIFY(!page.make());
}

QTEST_MAIN(TestLazyPart)
#include "tst_lazy_part.moc"
