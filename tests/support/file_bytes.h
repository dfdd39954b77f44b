#pragma once
// Small byte helpers the file tests share: whole files in and out, and a
// configuration object's image as bytes to compare.

#include "model/zr733_controller_class.h"

#include <QByteArray>
#include <QFile>
#include <QtTest>

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline QByteArray imageOf(const zr733_controller_class& c)
{
    return QByteArray(reinterpret_cast<const char*>(c.confData), int(img::imageSize));
}
