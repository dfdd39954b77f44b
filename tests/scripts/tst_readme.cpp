// What the README tells a person of the program's ways that surprise, read
// from the README itself: when the monitoring windows close and how they
// come back, and what the question about a changed configuration covers.
// The program's texts the README quotes there are checked against the
// program's own (the translation sources list every one), so that a button
// renamed cannot leave the README naming one nobody finds.

#include "tests/translations/ts_file.h"

#include <algorithm>

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

QString sourceDir() { return qEnvironmentVariable("ZR_SOURCE_DIR"); }

// The README's list item that starts with `start` ("- Views menu:"), its
// lines joined by single spaces.
QString readmeItem(const QString& start)
{
    QFile file(sourceDir() + QStringLiteral("/README.md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype from = text.indexOf(QLatin1Char('\n') + start);
    if (from < 0)
        return QString();
    static const QRegularExpression itemEnd(QStringLiteral("\n(- |\n)"));
    const QRegularExpressionMatch end = itemEnd.match(text, from + 1);
    const QString item = text.mid(from + 1, end.hasMatch() ? end.capturedStart() - from - 1 : -1);
    return item.simplified();
}

// The sentence of `item` that starts with `start`, up to its full stop (a
// stop inside a quoted text does not end it).
QString sentence(const QString& item, const QString& start)
{
    const qsizetype from = item.indexOf(start);
    if (from < 0)
        return QString();
    bool quoted = false;
    for (qsizetype i = from; i < item.size(); ++i) {
        if (item[i] == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && item[i] == QLatin1Char('.') && (i + 1 == item.size() || item[i + 1] == QLatin1Char(' ')))
            return item.mid(from, i + 1 - from);
    }
    return item.mid(from);
}

// Every text of the program, as it shows it (without its shortcut marks).
QStringList programTexts()
{
    const TsFile ts = readTs(sourceDir() + QStringLiteral("/translations/Orvanta733_de.ts"));
    QStringList texts;
    for (const Message& m : ts.messages)
        if (m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete"))
            texts << QString(m.source).remove(QLatin1Char('&'));
    return texts;
}

// Each text of `sentence` in double quotes: one of the program's texts, or
// the start of one when it ends in "...".
void checkQuotedTexts(const QString& sentence)
{
    const QStringList texts = programTexts();
    QVERIFY(!texts.isEmpty());
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]+)\""));
    int count = 0;
    for (const QRegularExpressionMatch& m : quoted.globalMatch(sentence)) {
        ++count;
        const QString q = m.captured(1);
        const bool found = q.endsWith(QLatin1String("..."))
            ? std::any_of(
                texts.begin(), texts.end(), [&](const QString& t) { return t.simplified().startsWith(q.chopped(3)); })
            : std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return t.simplified() == q; });
        QVERIFY2(found, qPrintable(QStringLiteral("the README quotes \"%1\", which the program does not show").arg(q)));
    }
    QVERIFY(count > 0);
}

} // namespace

class TestReadme : public QObject
{
    Q_OBJECT
private slots:
    void monitoringWindowsClose_data();
    void monitoringWindowsClose();
    void changedQuestionCovers_data();
    void changedQuestionCovers();
};

// Every way the program closes all monitoring windows at once, as the
// README names it in its Views menu item.
void TestReadme::monitoringWindowsClose_data()
{
    QTest::addColumn<QString>("words");
    QTest::newRow("after every successful send") << "after every successful \"Send config to ZR733\"";
    QTest::newRow("the controller restarts after a send") << "(the controller restarts)";
    QTest::newRow("restart") << "\"Restart ZR733\"";
    QTest::newRow("disconnect") << "\"Disconnect ZR733\"";
    QTest::newRow("a lost link") << "a lost link";
    QTest::newRow("a file opened") << "a file opened (File > Open or \"Read config from file\"";
    QTest::newRow("a language change") << "a language change";
    QTest::newRow("a firmware upgrade") << "a firmware upgrade";
    QTest::newRow("a firmware verification") << "a firmware verification";
    QTest::newRow("Exit") << "and Exit";
    QTest::newRow("the entries unticked") << "each Views entry unticked";
    QTest::newRow("opened again from the Views menu") << "they are opened again from the Views menu";
}

void TestReadme::monitoringWindowsClose()
{
    QFETCH(QString, words);
    const QString item = readmeItem(QStringLiteral("- Views menu:"));
    QVERIFY2(!item.isEmpty(), "the README has no Views menu item");
    const QString closing = sentence(item, QStringLiteral("They also close by themselves"));
    QVERIFY2(!closing.isEmpty(), "the README does not say when the monitoring windows close by themselves");
    QVERIFY2(closing.contains(words), qPrintable(closing));
    checkQuotedTexts(closing);
}

// The question asked before a configuration is left covers what only a
// file keeps even after a send or a read, and the image only until it is
// sent or read; before a read from the controller, the image alone.
void TestReadme::changedQuestionCovers_data()
{
    QTest::addColumn<QString>("start"); // of the sentence
    QTest::addColumn<QString>("words");
    const QString leaving = QStringLiteral("Exit, the window's close button, opening a file");
    const QString reading = QStringLiteral("Reading the controller's configuration (");
    QTest::newRow("the question") << leaving << "ask \"The configuration has been changed...\"";
    QTest::newRow("the image") << leaving
                               << "the image, when it differs from what was last saved, opened, sent to the "
                                  "controller or read from it";
    QTest::newRow("what only a file keeps")
        << leaving << "what only a file keeps (the descriptions and the visual project";
    QTest::newRow("even after a send or a read")
        << leaving << "from what was last saved or opened, even after a send or a read";
    QTest::newRow("a read asks about the image only") << reading << "so it asks about the image only";
    QTest::newRow("a read keeps a description typed")
        << reading << "a description typed asks nothing there, stays as typed and still makes Exit";
}

void TestReadme::changedQuestionCovers()
{
    QFETCH(QString, start);
    QFETCH(QString, words);
    const QString item = readmeItem(QStringLiteral("- File menu:"));
    QVERIFY2(!item.isEmpty(), "the README has no File menu item");
    const QString question = sentence(item, start);
    QVERIFY2(question.contains(words), qPrintable(question));
    checkQuotedTexts(question);
}

QTEST_MAIN(TestReadme)
#include "tst_readme.moc"
