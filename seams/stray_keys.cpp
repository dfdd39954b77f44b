#include "seams/stray_keys.h"

#include "seams/window_stacking.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

bool onWayland()
{
    // "wayland", or a variant named after it ("wayland-egl").
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool takesNoKeyboard(const QWindow* w) { return w && (w->flags() & Qt::WindowDoesNotAcceptFocus); }

// The widget whose native window is `w`.
QWidget* widgetOf(const QWindow* w)
{
    if (!w)
        return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == w)
            return top;
    return nullptr;
}

class StrayKeys : public QObject
{
public:
    static StrayKeys& instance()
    {
        static auto* keys = new StrayKeys(qApp);
        return *keys;
    }

    void watch(QWidget* window)
    {
        window->removeEventFilter(this);
        window->installEventFilter(this);
        if (QWindow* handle = window->windowHandle())
            watchNative(handle);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // The native window exists once the window is shown.
        if (type == QEvent::Show) {
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->windowHandle())
                watchNative(w->windowHandle());
            return false;
        }
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !qobject_cast<QWindow*>(watched))
            return false;
        QWidget* field = worked ? worked->focusWidget() : nullptr;
        QWidget* target = field ? field : worked.data();
        if (!target || !target->isVisible())
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        QKeyEvent passed(type, key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
            key->nativeModifiers(), key->text(), key->isAutoRepeat(), quint16(key->count()));
        QCoreApplication::sendEvent(target, &passed);
        // The keyboard asked back for the window worked in, with this key
        // (a compositor hands the keyboard on only in answer to the
        // person's own input: mutter ignored the request as the window
        // showed, and told of the main window as wanting attention).
        if (type == QEvent::KeyPress && onWayland() && takesNoKeyboard(QGuiApplication::focusWindow()))
            giveKeyboardBack(worked, field);
        return true;
    }

private:
    explicit StrayKeys(QObject* parent)
        : QObject(parent)
        , worked(QApplication::activeWindow())
    {
        if (takesNoKeyboard(worked ? worked->windowHandle() : nullptr))
            worked = nullptr;
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &StrayKeys::focused);
        // Qt on Wayland asks the compositor to activate whichever window
        // holds the keyboard each time the focus moves in it (so, as a
        // compositor gives a new window the keyboard, that window once
        // more): its one connection to this signal made with the
        // application as receiver. Where the compositor gave the keyboard
        // it is active already; a window that takes none is not asked for.
        if (onWayland())
            disconnect(qGuiApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
    }

    void watchNative(QWindow* handle)
    {
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }

    // Menus hold the keyboard for the window they belong to.
    void focused(QWindow* w)
    {
        if (w && !takesNoKeyboard(w) && w->type() != Qt::Popup && w->type() != Qt::ToolTip)
            if (QWidget* widget = widgetOf(w))
                worked = widget;
    }

    // The window the person last worked in.
    QPointer<QWidget> worked;
};

} // namespace

void passOnStrayKeys(QWidget* window)
{
    if (window && window->isWindow())
        StrayKeys::instance().watch(window);
}
