#include "editors/settings/m_check_box.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>

mCheckBox::mCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    connect(this, &QCheckBox::stateChanged, this, &mCheckBox::sendMonit);
}

void mCheckBox::sendMonit(int) { emit monit(); }

namespace {
// What the style draws a text-less box from: its state, size, scale and the
// colours of its palette's group.
struct look
{
    int state;
    int width;
    int height;
    qreal ratio;
    QRgb colours[6];
    bool operator==(const look& o) const
    {
        return state == o.state && width == o.width && height == o.height && ratio == o.ratio
            && std::equal(std::begin(colours), std::end(colours), std::begin(o.colours));
    }
};
size_t qHash(const look& l, size_t seed = 0)
{
    seed = qHashMulti(seed, l.state, l.width, l.height, l.ratio);
    for (QRgb c : l.colours)
        seed = qHashMulti(seed, c);
    return seed;
}
} // namespace

// A page shows hundreds of these boxes in a few looks: each look is drawn
// through the style once and then copied, which makes showing the page a
// matter of copying pixels.
void mCheckBox::paintEvent(QPaintEvent* event)
{
    if (!text().isEmpty() || !icon().isNull()) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    const QPalette& p = option.palette;
    const look key { int(option.state), option.rect.width(), option.rect.height(), devicePixelRatio(),
        { p.color(QPalette::Base).rgba(), p.color(QPalette::Window).rgba(), p.color(QPalette::Text).rgba(),
            p.color(QPalette::WindowText).rgba(), p.color(QPalette::Highlight).rgba(),
            p.color(QPalette::Button).rgba() } };
    static QHash<look, QPixmap> drawn;
    auto it = drawn.constFind(key);
    if (it == drawn.constEnd()) {
        if (drawn.size() > 64)
            drawn.clear();
        QPixmap pixmap(option.rect.size() * key.ratio);
        pixmap.setDevicePixelRatio(key.ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        style()->drawControl(QStyle::CE_CheckBox, &option, &painter, this);
        painter.end();
        it = drawn.insert(key, pixmap);
    }
    QPainter painter(this);
    painter.drawPixmap(option.rect.topLeft(), *it);
}
