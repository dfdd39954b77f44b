#pragma once
// The inputs the Qt Tests replay in CI for one fuzz target: its committed
// seed corpus and every crasher kept after its fault was fixed.

#include <QDir>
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
