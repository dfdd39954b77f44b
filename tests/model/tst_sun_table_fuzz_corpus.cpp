// Replays the sunrise and sunset import's fuzz corpus: the seeds and every
// sheet that once broke the import.

#include "tests/fuzz/checks/corpus_files.h"
#include "tests/fuzz/checks/sun_table_check.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestSunTableFuzzCorpus : public QObject
{
    Q_OBJECT
private slots:
    void replay_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList files = fuzzCorpusFiles(QStringLiteral("sun_table"));
        QVERIFY2(files.size() >= 2, "the corpus is missing: is ZR_SOURCE_DIR set?");
        for (const QString& f : files)
            QTest::newRow(qPrintable(QFileInfo(f).dir().dirName() + u'/' + QFileInfo(f).fileName())) << f;
    }
    void replay()
    {
        QFETCH(QString, path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        zr733_controller_class c;
        const QByteArray before(reinterpret_cast<const char*>(c.confData), img::imageSize);
        const QString fault = checkSunTableInput(c, before, dir.filePath(QStringLiteral("sheet.csv")), f.readAll());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestSunTableFuzzCorpus)
#include "tst_sun_table_fuzz_corpus.moc"
