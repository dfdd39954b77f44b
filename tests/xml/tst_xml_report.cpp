// The error report: the tree as read, with its markers, in "xml_report.log"
// in the working directory, and one warning through the prompt.

#include "tests/support/fake_prompt.h"
#include "xml/xml_reader.h"
#include "xml/xml_report.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestXmlReport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void reportOfBrokenText();
    void boxShownWhenLogCannotBeWritten();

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
    QDir::setCurrent(previous);
    dir.reset();
}

void TestXmlReport::reportOfBrokenText()
{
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
    QCOMPARE(fake.count("warning"), 1);
    QCOMPARE(fake.shown[0].title, QString("Errors occured!"));
    QCOMPARE(fake.shown[0].text,
        QString("Errors parsing file\n\"/data/show.cfg733\" occured!\nRefer to \"xml_report.log\"."));
}

void TestXmlReport::boxShownWhenLogCannotBeWritten()
{
    QVERIFY(QDir().mkdir("xml_report.log"));
    xml_node root(-1);
    root.name = "@root";
    root.addChild(QString());
    FakePrompt fake;
    QVERIFY(!reportXmlErrors(root, "lib.fxl", nullptr));
    QCOMPARE(fake.count("warning"), 1);
    QVERIFY(fake.shown[0].text.contains("\"lib.fxl\""));
}

QTEST_MAIN(TestXmlReport)
#include "tst_xml_report.moc"
