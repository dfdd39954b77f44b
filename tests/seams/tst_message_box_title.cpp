// Every message box the real prompt shows (a box, a choice, the about box)
// is wide enough for a window manager's title bar to show its whole title,
// which it draws bolder than the application's font, beside its buttons.
// The real prompt runs its box; a timer finds the box once it is shown,
// reads its width and ends it.

#include "seams/prompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// What the title bars were seen to need beside the title, on a 1366x768
// screen with DejaVu as the sans font: openbox's theme draws the title in
// sans bold 8 points between the window's icon and its iconify, maximise
// and close buttons, and showed a title whole from a box 115 pixels wider
// than the title; metacity draws it in Cantarell Bold 11 points (DejaVu
// where Cantarell is missing) beside its close button, whole from 49 pixels
// wider.
int titleBarNeeds(const QString& title)
{
    const int openbox = QFontMetrics(QFont(QStringLiteral("Sans"), 8, QFont::Bold)).horizontalAdvance(title) + 115;
    const int metacity
        = QFontMetrics(QFont(QStringLiteral("Cantarell"), 11, QFont::Bold)).horizontalAdvance(title) + 49;
    return qMax(openbox, metacity);
}

// Runs `show` (which shows one modal message box through the real prompt)
// and returns the box's width as it was shown.
int shownWidth(const std::function<void()>& show)
{
    int width = -1;
    QTimer finder;
    finder.setInterval(0);
    QObject::connect(&finder, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        finder.stop();
        width = box->frameGeometry().width();
        box->done(0);
    });
    finder.start();
    show();
    return width;
}

} // namespace

class TestMessageBoxTitle : public QObject
{
    Q_OBJECT
private slots:
    void wholeTitle_data();
    void wholeTitle();
};

void TestMessageBoxTitle::wholeTitle_data()
{
    QTest::addColumn<QString>("way"); // box, choice or about
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const struct
    {
        const char* name;
        const char* title;
        const char* text;
    } titles[] = {
        { "ru fixture model", "Модель прибора не задана", "Выберите модель." },
        { "ru about the fixture", "Об этом приборе...", "Прибор 1" },
        { "de incomplete fixtures", "Unvollständige Geräte gefunden!", "Gerät 3" },
        { "de controller error", "Controller-Fehler", "Nein." },
        // The longest title of the program's boxes in any language.
        { "fr fade times", "Temps de montée et de descente non définis\u00a0!", "Scène 1" },
    };
    for (const auto& t : titles) {
        for (const char* way : { "box", "choice", "about" })
            QTest::addRow("%s, %s", t.name, way)
                << QString::fromLatin1(way) << QString::fromUtf8(t.title) << QString::fromUtf8(t.text);
    }
}

void TestMessageBoxTitle::wholeTitle()
{
    QFETCH(QString, way);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QWidget parent;
    parent.resize(600, 400);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const int width = shownWidth([&] {
        if (way == QLatin1String("box"))
            prompt().box(Prompt::Warning, &parent, title, text, QMessageBox::Ok);
        else if (way == QLatin1String("choice"))
            prompt().choice(Prompt::Question, &parent, title, text, { QStringLiteral("A"), QStringLiteral("B") });
        else
            prompt().about(&parent, title, text);
    });
    QVERIFY2(width > 0, "no box was shown");
    QVERIFY2(width >= titleBarNeeds(title),
        qPrintable(QStringLiteral("%1 wide, the title bar needs %2").arg(width).arg(titleBarNeeds(title))));
}

QTEST_MAIN(TestMessageBoxTitle)
#include "tst_message_box_title.moc"
