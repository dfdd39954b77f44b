// Icons read only when first needed draw and answer exactly as icons read
// at once: the pixmaps in each mode and size, the sizes offered, what they
// draw, and whether the icon is null (only for a missing file).

#include "widgets/file_icon.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

class TestFileIcon : public QObject
{
    Q_OBJECT
private slots:
    void sameAsReadAtOnce_data();
    void sameAsReadAtOnce();
};

void TestFileIcon::sameAsReadAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("image") << QStringLiteral("image");
    QTest::newRow("missing file") << QStringLiteral("missing");
    QTest::newRow("not an image") << QStringLiteral("text");
}

void TestFileIcon::sameAsReadAtOnce()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    if (kind == QLatin1String("image")) {
        QImage image(24, 20, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.fillRect(2, 3, 15, 9, QColor(200, 40, 90));
        p.drawLine(0, 19, 23, 0);
        p.end();
        QVERIFY(image.save(path));
    } else if (kind == QLatin1String("text")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no image here\n");
    }

    // An icon read at once, given only where its file exists.
    const QIcon late = fileIcon(path);
    const QIcon now = QFile::exists(path) ? QIcon(path) : QIcon();
    QCOMPARE(late.isNull(), kind == QLatin1String("missing"));
    QCOMPARE(late.isNull(), now.isNull());
    for (const QIcon::Mode mode : { QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected }) {
        QCOMPARE(late.availableSizes(mode), now.availableSizes(mode));
        for (const QSize size : { QSize(16, 16), QSize(24, 20), QSize(48, 48) }) {
            QCOMPARE(late.actualSize(size, mode), now.actualSize(size, mode));
            QCOMPARE(late.pixmap(size, mode).toImage(), now.pixmap(size, mode).toImage());
        }
    }
    // Drawn into a menu's place for it.
    QImage drawnLate(32, 32, QImage::Format_ARGB32);
    QImage drawnNow(32, 32, QImage::Format_ARGB32);
    drawnLate.fill(Qt::white);
    drawnNow.fill(Qt::white);
    {
        QPainter a(&drawnLate);
        late.paint(&a, QRect(4, 4, 16, 16));
        QPainter b(&drawnNow);
        now.paint(&b, QRect(4, 4, 16, 16));
    }
    QCOMPARE(drawnLate, drawnNow);
}

QTEST_MAIN(TestFileIcon)
#include "tst_file_icon.moc"
