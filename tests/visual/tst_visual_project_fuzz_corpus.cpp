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
    void replay_data() { ZR_ADD_CORPUS_ROWS("visual_project", 2); }
    void replay()
    {
        QFETCH(QString, path);
        QByteArray input;
        QVERIFY2(readCorpusFile(path, &input), qPrintable(path));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Error reports go to the working directory.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());
        v_project project;
        const QString fault
            = checkVisualProjectInput(project, dir.filePath(QStringLiteral("library.fxl")), input);
        QDir::setCurrent(previous);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestVisualProjectFuzzCorpus)
#include "tst_visual_project_fuzz_corpus.moc"
