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
    void replay_data() { ZR_ADD_CORPUS_ROWS("xml_reader", 5); }
    void replay()
    {
        QFETCH(QString, path);
        QByteArray input;
        QVERIFY2(readCorpusFile(path, &input), qPrintable(path));
        const QString fault = checkXmlReaderInput(input);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestXmlFuzzCorpus)
#include "tst_xml_fuzz_corpus.moc"
