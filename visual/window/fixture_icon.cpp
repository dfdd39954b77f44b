/*
 * Keeps an icon's picture in step with its fixture's state and paints it at the icon's place. The
 * constructor sets only size and name, so the picture stays null until updateIcon() runs.
 */
#include "visual/window/fixture_icon.h"

#include "visual/project/light_effect.h"

#include <QMainWindow>
#include <QPainter>
#include <QStatusBar>

fixture_icon::fixture_icon(lightEffect* fx, QObject* parent)
    : canvas_item(fx, parent)
{
    setGeometry(QRect(0, 0, 21, 21));
    setObjectName(QStringLiteral("Efekt_%1").arg(fx->number));
}

QString fixture_icon::iconResource(bool complete, bool selected)
{
    if (complete)
        return selected ? QStringLiteral(":/LE-zr.png") : QStringLiteral(":/LE-zs.png");
    return selected ? QStringLiteral(":/LE-cr.png") : QStringLiteral(":/LE-cs.png");
}

void fixture_icon::updateIcon()
{
    // Pictures from files are shared through the pixmap cache.
    const QPixmap next(iconResource(fixture->complete, fixture->selected));
    // Equal cache keys mean the same picture, so an unchanged state costs no repaint.
    if (next.cacheKey() == picture.cacheKey())
        return;
    picture = next;
    update();
}

void fixture_icon::paint(QPainter& painter) { painter.drawPixmap(pos(), picture); }

void showFixtureDescription(QWidget* over, const QString& text)
{
    // When the top-level widget is not a QMainWindow, the text is dropped.
    if (auto* window = qobject_cast<QMainWindow*>(over->window()))
        window->statusBar()->showMessage(text, 8000);
}
