#include "busy_wait.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QThread>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Drops input while the innermost busy wait is at its own loop level; a
// box's loop runs deeper.
class InputDrop final : public QObject
{
public:
    // The loop level each busy wait began at, innermost last.
    QList<int> levels;

    bool inBox() const { return QThread::currentThread()->loopLevel() > levels.last(); }

    // The busy pointer while the operation itself runs, the usual one while
    // a box of it is up.
    void followLoop()
    {
        const bool busy = !inBox();
        if (busy == cursorShown || !qGuiApp)
            return;
        cursorShown = busy;
        if (busy)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QGuiApplication::restoreOverrideCursor();
    }
    void dropCursor()
    {
        if (cursorShown && qGuiApp)
            QGuiApplication::restoreOverrideCursor();
        cursorShown = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        followLoop();
        return isInput(e->type()) && !inBox();
    }

private:
    bool cursorShown = false;
};

InputDrop* drop = nullptr;

bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

BusyWait::BusyWait()
{
    if (!onGuiThread())
        return;
    if (!drop) {
        drop = new InputDrop;
        QCoreApplication::instance()->installEventFilter(drop);
    }
    drop->levels << QThread::currentThread()->loopLevel();
    drop->followLoop();
    letEventsThrough();
}

BusyWait::~BusyWait()
{
    if (!onGuiThread() || !drop)
        return;
    // Input the operation's own waits left queued (they let only the rest
    // through) goes now, while it is still dropped.
    letEventsThrough();
    drop->levels.removeLast();
    if (!drop->levels.isEmpty()) {
        drop->followLoop();
        return;
    }
    drop->dropCursor();
    delete drop;
    drop = nullptr;
}

void BusyWait::letEventsThrough()
{
    if (!drop || !onGuiThread())
        return;
    drop->followLoop();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool BusyWait::running() { return drop && onGuiThread(); }
