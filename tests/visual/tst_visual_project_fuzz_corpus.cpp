// Replays the visual project's fuzz corpus: the seeds and every input that
// once broke its readers.

#include "tests/fuzz/checks/corpus_files.h"
#include "tests/fuzz/checks/visual_project_check.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestVisualProjectFuzzCorpus : public QObject
{
    Q_OBJECT
private slots:
    void replay_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList files = fuzzCorpusFiles(QStringLiteral("visual_project"));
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
        // Error reports go to the working directory.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        v_project project;
        const QString fault
            = checkVisualProjectInput(project, dir.filePath(QStringLiteral("library.fxl")), f.readAll());
        QDir::setCurrent(previous);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestVisualProjectFuzzCorpus)
#include "tst_visual_project_fuzz_corpus.moc"
