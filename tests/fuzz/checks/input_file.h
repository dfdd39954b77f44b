#pragma once
// The file a check hands to a reader: one input's bytes under `path`.

#include <QByteArray>
#include <QFile>
#include <QString>

// Writes `bytes` as a new file `path`; an empty string when done, else what
// failed. A new file each time: rewriting one in place makes some file
// systems flush it to disk on every close.
inline QString writeInputFile(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QStringLiteral("cannot write %1").arg(path);
    return QString();
}
