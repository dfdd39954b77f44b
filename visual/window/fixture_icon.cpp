#include "visual/window/fixture_icon.h"

#include "visual/project/light_effect.h"

#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>

fixture_icon::fixture_icon(lightEffect* fx, QWidget* parent)
    : QLabel(parent)
    , fixture(fx)
{
    setFixedSize(21, 21);
    setObjectName(QStringLiteral("Efekt_%1").arg(fx->number));
    setMouseTracking(true);
}

QString fixture_icon::iconResource(bool complete, bool selected)
{
    if (complete)
        return selected ? QStringLiteral(":/LE-zr.png") : QStringLiteral(":/LE-zs.png");
    return selected ? QStringLiteral(":/LE-cr.png") : QStringLiteral(":/LE-cs.png");
}

void fixture_icon::updateIcon() { setPixmap(QPixmap(iconResource(fixture->complete, fixture->selected))); }

void fixture_icon::mouseMoveEvent(QMouseEvent* event)
{
    showFixtureDescription(this, fixture->description);
    // The window tracks the mouse too.
    event->ignore();
}

void showFixtureDescription(QWidget* over, const QString& text)
{
    if (auto* window = qobject_cast<QMainWindow*>(over->window()))
        window->statusBar()->showMessage(text, 8000);
}
