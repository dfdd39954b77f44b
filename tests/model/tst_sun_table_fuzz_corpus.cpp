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
    void replay_data() { ZR_ADD_CORPUS_ROWS("sun_table", 2); }
    void replay()
    {
        QFETCH(QString, path);
        QByteArray input;
        QVERIFY2(readCorpusFile(path, &input), qPrintable(path));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        zr733_controller_class c;
        const QByteArray before(reinterpret_cast<const char*>(c.confData), img::imageSize);
        const QString fault = checkSunTableInput(c, before, dir.filePath(QStringLiteral("sheet.csv")), input);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestSunTableFuzzCorpus)
#include "tst_sun_table_fuzz_corpus.moc"
