// The error report: the tree as read, with its markers, in "xml_report.log"
// in the working directory, and one warning through the prompt.

#include "tests/support/fake_prompt.h"
#include "xml/xml_elem.h"
#include "xml/xml_reader.h"
#include "xml/xml_report.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The report goes to a fixed relative file name, so every test gets a working directory of its
// own. QtTest calls init() before each test slot and cleanup() after it, even when the test has
// failed.
class TestXmlReport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reportOfBrokenText();
    void boxShownWhenLogCannotBeWritten();
    void reportOfHugeTreeIsCapped();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString previous;
};

void TestXmlReport::init()
{
    dir = std::make_unique<QTemporaryDir>();
    previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir->path()));
}

void TestXmlReport::cleanup()
{
    // The old directory becomes current again before the temporary one is deleted, because some
    // platforms refuse to remove a directory that is still in use as the current one.
    QDir::setCurrent(previous);
    dir.reset();
}

void TestXmlReport::reportOfBrokenText()
{
    // The text breaks twice: a line without markup stands between two nodes, and the input ends
    // while dmx, devices and project are still open. The expected report puts the first marker
    // inside devices, the node after the stray line, and the second inside dmx.
    QString text = "<project>\n"
                   " <desc nr=\"1\">ok</desc>\n"
                   " <library>\n"
                   "  <item nr=\"2\">\n"
                   "   <model>Par</model>\n"
                   "  </item>\n"
                   " </library>\n"
                   "stray text\n"
                   " <devices>\n"
                   "  <dmx>10\n";
    QTextStream s(&text, QIODevice::ReadOnly);
    const auto root = readXmlDocument(s);
    QVERIFY(!root->isValid());

    FakePrompt fake;
    QVERIFY(reportXmlErrors(*root, "/data/show.cfg733", nullptr));

    QFile log("xml_report.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(log.readAll()),
        QString("<project>\n"
                " <desc nr=\"1\">ok</desc>\n"
                " <library>\n"
                "  <item nr=\"2\">\n"
                "   <model>Par</model>\n"
                "  </item>\n"
                " </library>\n"
                " <devices>\n"
                "  <@error>invalid line</@error>\n"
                "  <dmx>\n"
                "   <@error>unexpected EOF !</@error>\n"
                "   <value>10&#13;&#10;</value>\n" // written escaped, as every value
                "  </dmx>\n"
                " </devices>\n"
                "</project>\n"));
    // Two markers in the tree still make a single warning.
    QCOMPARE(fake.count("warning"), 1);
    QCOMPARE(fake.shown[0].title, QString("Errors occured!"));
    QCOMPARE(fake.shown[0].text,
        QString("Errors parsing file\n\"/data/show.cfg733\" occured!\nRefer to \"xml_report.log\"."));
}

void TestXmlReport::boxShownWhenLogCannotBeWritten()
{
    // A directory that already has the log's name makes opening the file for writing fail,
    // whatever rights the test runs with.
    QVERIFY(QDir().mkdir("xml_report.log"));
    xml_node root(-1);
    root.name = "@root";
    root.addChild(QString());
    FakePrompt fake;
    QVERIFY(!reportXmlErrors(root, "lib.fxl", nullptr));
    QCOMPARE(fake.count("warning"), 1);
    QVERIFY(fake.shown[0].text.contains("\"lib.fxl\""));
}

// A hostile document of many megabytes makes a report of its first
// megabytes, with a line saying the rest is left out.
void TestXmlReport::reportOfHugeTreeIsCapped()
{
    xml_node root(-1);
    root.name = "@root";
    xml_node* big = root.addChild("big");
    const QString value(1000, QLatin1Char('v'));
    // The values alone come to about three times the cap, so the report is cut whatever the cap is
    // set to.
    for (int i = 0; i < 3 * int(xmlReportMaxBytes / 1000); ++i)
        big->appendElement(std::make_unique<xml_elem>(QString("e%1").arg(i), value, 1));
    // This marker comes last, far beyond the cut, yet the report must still succeed and warn once.
    big->appendElement(std::make_unique<xml_elem>("@error", "unexpected EOF !", 1));
    FakePrompt fake;
    QVERIFY(reportXmlErrors(root, "huge.fxl", nullptr));
    QFile log("xml_report.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray bytes = log.readAll();
    QVERIFY(bytes.size() > xmlReportMaxBytes);
    // The closing line takes 54 bytes with its two line breaks, which fits in the 100 allowed
    // beyond the cap.
    QVERIFY(bytes.size() < xmlReportMaxBytes + 100);
    QVERIFY(bytes.startsWith("<big>\n <e0>vvv"));
    QVERIFY(bytes.endsWith("\n... the rest of the tree is left out of this report.\n"));
    QCOMPARE(fake.count("warning"), 1);
}

QTEST_MAIN(TestXmlReport)
#include "tst_xml_report.moc"
