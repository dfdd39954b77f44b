/*
 * Paints a channel's level as a number on one of the shared palettes, and shows the channel's two
 * event descriptions while the left button is held. showValue() keeps the level it drew in
 * shownValue, so a feed that repeats a level costs no repaint. The descriptions are read from the
 * global controller object at each press and not stored in the cell.
 */
#include "dmx_value_class.h"

#include "model/zr733_controller_class.h"

#include <QMouseEvent>
#include <QToolTip>

namespace {
constexpr int outputEventBase = 3072;
}

dmx_value_class::dmx_value_class(int channel, bool isOutput, const QList<QPalette*>* palettes, QWidget* parent)
    : QLabel(parent)
    , isOutput(isOutput ? 1 : 0)
    , channel(channel)
    , palettes(palettes)
{
    setAutoFillBackground(true);
    QFont f(QStringLiteral("MS Shell Dlg"), 9);
    f.setBold(true);
    setFont(f);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Window);
}

void dmx_value_class::showValue(u8 level)
{
    // shownValue starts at -1, which no u8 can equal, so the first level is drawn even when it is
    // 0.
    if (level == shownValue)
        return;
    // Four neighbouring levels share a palette: 0-3 take entry 0 and 255 takes entry 63. A list
    // too short for the level leaves the colour as it was.
    if (palettes && palettes->size() > level / 4)
        setPalette(*palettes->at(level / 4));
    setText(QStringLiteral("%1").arg(level));
    repaint();
    shownValue = level;
}

QString dmx_value_class::descriptionText() const
{
    // Each channel has an On text followed by its Off text: output channel 10 has them at 3092 and
    // 3093, input channel 10 at 20 and 21.
    const int e = (isOutput ? outputEventBase : 0) + 2 * channel;
    QString text;
    if (zr733_controller && e >= 0 && e + 1 < int(zr733_controller->eventDesc.size())) {
        const QString& on = zr733_controller->eventDesc[size_t(e)];
        const QString& off = zr733_controller->eventDesc[size_t(e + 1)];
        if (!on.isEmpty())
            text = tr("On") + QStringLiteral(": ") + on;
        if (!off.isEmpty()) {
            if (!text.isEmpty())
                text += QLatin1Char('\n');
            text += tr("Off") + QStringLiteral(": ") + off;
        }
    }
    if (text.isEmpty())
        text = tr("no description...");
    return text;
}

void dmx_value_class::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QToolTip::showText(event->globalPosition().toPoint() + QPoint(0, 5), descriptionText(), this);
}

void dmx_value_class::mouseReleaseEvent(QMouseEvent*) { QToolTip::hideText(); }
