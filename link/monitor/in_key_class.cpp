/*
 * Shows one input as a coloured tile and, while the left button is held, its description. The
 * constructor stores the three backgrounds in three roles of the tile's own palette;
 * setInputState() then only switches the role, text and frame shadow, and repaints at once.
 */
#include "in_key_class.h"

#include "model/zr733_controller_class.h"

#include <QMouseEvent>
#include <QRadialGradient>
#include <QToolTip>

namespace {
QBrush tile(const QColor& to)
{
    // Centre and radius are in pixels and do not scale with the tile: beyond 40 pixels from (30,
    // 25) the colour is plain `to`.
    QRadialGradient g(30, 25, 40);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, to);
    return QBrush(g);
}
} // namespace

inKey_class::inKey_class(int index, QWidget* parent)
    : QLabel(parent)
    , index(index)
{
    setFrameShape(QFrame::WinPanel);
    setFrameShadow(QFrame::Raised);
    QPalette p = palette();
    // The roles serve as storage here: AlternateBase holds On, Window holds Off and Base holds the
    // unused grey. setInputState() must pick the same ones.
    p.setBrush(QPalette::AlternateBase, tile(QColor::fromRgbF(0.2f, 1.0f, 0.2f)));
    p.setBrush(QPalette::Window, tile(QColor::fromRgbF(1.0f, 0.25f, 0.25f)));
    p.setBrush(QPalette::Base, QBrush(QColor(200, 200, 200)));
    setPalette(p);
    setAutoFillBackground(true);
    QFont f(QStringLiteral("MS Shell Dlg"), 9);
    f.setBold(true);
    setFont(f);
    setText(tr("%1: Off").arg(index + 1));
    setAlignment(Qt::AlignCenter);
    setMouseTracking(true);
}

void inKey_class::setInputState(u8 bit, int type)
{
    // Tested before isOn(), which would take -1 for a normally open input.
    if (type == -1) {
        setText(tr("Undef."));
        setBackgroundRole(QPalette::Base);
        setFrameShadow(QFrame::Plain);
    } else if (isOn(bit, type)) {
        setText(tr("%1: On").arg(index + 1));
        setBackgroundRole(QPalette::AlternateBase);
        setFrameShadow(QFrame::Sunken);
    } else {
        setText(tr("%1: Off").arg(index + 1));
        setBackgroundRole(QPalette::Window);
        setFrameShadow(QFrame::Raised);
    }
    repaint();
}

void inKey_class::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QString text;
    if (zr733_controller && index >= 0 && index < int(zr733_controller->inputDesc.size()))
        text = zr733_controller->inputDesc[size_t(index)];
    if (text.isEmpty())
        text = tr("no description...");
    QToolTip::showText(event->globalPosition().toPoint() + QPoint(0, 5), text, this);
}

void inKey_class::mouseReleaseEvent(QMouseEvent*) { QToolTip::hideText(); }
