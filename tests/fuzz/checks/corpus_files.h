#pragma once
// The inputs the Qt Tests replay in CI for one fuzz target: its committed
// seed corpus and every crasher kept after its fault was fixed.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

// Paths of every file in tests/fuzz/corpus/<target>/ and
// tests/fuzz/regressions/<target>/ under the source tree named by
// ZR_SOURCE_DIR (set by CTest); empty when there is none.
inline QStringList fuzzCorpusFiles(const QString& target)
{
    const QString root = qEnvironmentVariable("ZR_SOURCE_DIR");
    QStringList files;
    if (root.isEmpty())
        return files;
    for (const char* kind : { "corpus", "regressions" }) {
        const QDir dir(root + QStringLiteral("/tests/fuzz/") + QLatin1String(kind) + u'/' + target);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
            files << dir.filePath(name);
    }
    return files;
}

// Data rows for a replay test: one row "path" per corpus file, named by its
// folder and file. Fails the data function when fewer than `minimum` files
// are found (a missing corpus must not pass as "nothing to replay").
#define ZR_ADD_CORPUS_ROWS(target, minimum)                                                                  \
    do {                                                                                                     \
        QTest::addColumn<QString>("path");                                                                   \
        const QStringList corpusFiles_ = fuzzCorpusFiles(QStringLiteral(target));                            \
        QVERIFY2(corpusFiles_.size() >= (minimum), "the corpus is missing: is ZR_SOURCE_DIR set?");          \
        for (const QString& f_ : corpusFiles_)                                                               \
            QTest::newRow(qPrintable(QFileInfo(f_).dir().dirName() + u'/' + QFileInfo(f_).fileName())) << f_; \
    } while (false)

// Reads one corpus file into `bytes`; false when it cannot be read, which
// a replay must report rather than take as an empty input.
inline bool readCorpusFile(const QString& path, QByteArray* bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *bytes = f.readAll();
    return true;
}
