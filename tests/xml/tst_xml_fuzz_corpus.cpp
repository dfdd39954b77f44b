// Replays the XML-like reader's fuzz corpus: the seeds and every input that
// once broke the reader.

#include "tests/fuzz/checks/corpus_files.h"
#include "tests/fuzz/checks/xml_reader_check.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

class TestXmlFuzzCorpus : public QObject
{
    Q_OBJECT
private slots:
    void replay_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList files = fuzzCorpusFiles(QStringLiteral("xml_reader"));
        QVERIFY2(files.size() >= 5, "the corpus is missing: is ZR_SOURCE_DIR set?");
        for (const QString& f : files)
            QTest::newRow(qPrintable(QFileInfo(f).dir().dirName() + u'/' + QFileInfo(f).fileName())) << f;
    }
    void replay()
    {
        QFETCH(QString, path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString fault = checkXmlReaderInput(f.readAll());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestXmlFuzzCorpus)
#include "tst_xml_fuzz_corpus.moc"
