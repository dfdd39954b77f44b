/*
 * Supplies icons whose image is opened only on first use. The returned icon holds an engine that
 * knows just the path; whatever is drawn or asked goes through one accessor, which creates the
 * real icon once and then answers from it.
 */
#include "file_icon.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>

namespace {
class file_icon_engine : public QIconEngine
{
public:
    explicit file_icon_engine(const QString& path)
        : path(path)
    {
    }

    // As an icon read at once draws itself: its pixmap for the place, in
    // the device's pixels.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, icon().pixmap(rect.size(), ratio, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("zr_file_icon"); }
    // A copy made after the first use takes the loaded icon along; an earlier one loads its own.
    QIconEngine* clone() const override { return new file_icon_engine(*this); }

private:
    const QIcon& icon()
    {
        // A separate flag, not a null test on the icon, so an unreadable image is tried only once.
        if (!read) {
            read = true;
            real = QIcon(path);
        }
        return real;
    }

    QString path;
    bool read = false;
    QIcon real;
};
} // namespace

// The QIcon takes ownership of the engine.
QIcon fileIcon(const QString& path) { return QFile::exists(path) ? QIcon(new file_icon_engine(path)) : QIcon(); }
