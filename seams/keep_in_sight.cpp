#include "keep_in_sight.h"

#include "window_manager_mark.h"
#include "x11_calls.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef ZR_X11_CALLS
#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cstdlib>
#include <xcb/xcb.h>
#define ZR_KEEP_X11 1
#endif

#ifdef ZR_KEEP_X11
namespace {

using namespace x11;

// The states the window manager lists for `window` (_NET_WM_STATE).
QList<xcb_atom_t> netStates(xcb_window_t window) { return atomsIn(window, atom("_NET_WM_STATE")); }

// Whether a modal window (a transfer's progress window, a box) blocks
// `window`, as Qt judges it: every window for one modal to the whole
// program; for one modal to its window, that window's own family (the
// windows with one of its ancestors among their own).
bool blockedBy(QWindow* window, QWindow* modal)
{
    const auto ancestors = [](QWindow* w) {
        QList<QWindow*> chain;
        for (; w; w = w->parent() ? w->parent() : w->transientParent())
            chain << w;
        return chain;
    };
    const QList<QWindow*> mine = ancestors(window);
    if (mine.contains(modal))
        return false; // a window of the modal one's own
    if (modal->modality() == Qt::ApplicationModal)
        return true;
    if (modal->modality() != Qt::WindowModal)
        return false;
    const QList<QWindow*> its = ancestors(modal);
    for (QWindow* w : mine)
        if (its.contains(w))
            return true;
    return false;
}

// Watches one window at a time: its state as the window manager marks it,
// and the requests other programs send the window manager about the window
// it belongs to (sent to the root window, so that every client that asks
// hears them).
class SightKeeper final : public QObject, public QAbstractNativeEventFilter
{
public:
    static SightKeeper& instance()
    {
        static auto* keeper = new SightKeeper(qGuiApp);
        return *keeper;
    }

    void keep(QWidget* window)
    {
        stop();
        kept = window;
        owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        ownerPutAway = ownerSeenAway = false;
        shadeUndos = awayUndos = 0;
        lastUndo.invalidate();
        window->installEventFilter(this);
        hearRequests(true);
        look(true);
        // Looked at again now and then as well: a window manager may take
        // the window out of sight again as it brings it back, and the
        // change is read only when events are let through.
        lookAgain.start(lookEveryMs);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || !kept)
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (blockedWindowPassed(event))
            return true;
        switch (event->response_type & 0x7f) {
        case XCB_CLIENT_MESSAGE:
            heard(reinterpret_cast<const xcb_client_message_event_t*>(event));
            break;
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            // The native windows as they are: asking for one not made yet
            // would make it before its first show.
            if (change->window == xcb_window_t(kept->internalWinId()))
                look(true);
            else if (owner && change->window == xcb_window_t(owner->internalWinId()))
                ownerChanged();
            break;
        }
        default:
            break;
        }
        return false;
    }

    // The keyboard came to, or left, a window that a modal window blocks (the
    // visualisation window clicked during a transfer). Qt hands the keyboard
    // to the modal window whenever such a window gains it, is offered it or
    // loses it, stamped with the newest time it knows. Told late, once the
    // person has gone on to another program (the program is busy with a
    // transfer), or told of the leaving itself, Qt would take the keyboard
    // straight back, and some window managers bring the program over the other
    // one with it. Such news is not passed on to Qt: it never counted the
    // blocked window as holding the keyboard, and a modal window it handed the
    // keyboard to hears of its own.
    static bool blockedWindowPassed(const xcb_generic_event_t* event)
    {
        QWindow* modal = QGuiApplication::modalWindow();
        if (!modal)
            return false;
        const auto blocked = [modal](xcb_window_t id) {
            for (QWindow* w : QGuiApplication::topLevelWindows())
                if (w != modal && w->handle() && xcb_window_t(w->winId()) == id)
                    return blockedBy(w, modal);
            return false;
        };
        switch (event->response_type & 0x7f) {
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT: {
            // A focus event has the same layout either way.
            const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
            if (focus->mode != XCB_NOTIFY_MODE_NORMAL && focus->mode != XCB_NOTIFY_MODE_WHILE_GRABBED)
                return false;
            if (focus->detail == XCB_NOTIFY_DETAIL_INFERIOR || focus->detail == XCB_NOTIFY_DETAIL_POINTER)
                return false;
            if (!blocked(focus->event))
                return false;
            if ((event->response_type & 0x7f) == XCB_FOCUS_OUT)
                return true;
            xcb_get_input_focus_reply_t* now
                = xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
            const bool moved = now && now->focus != focus->event;
            std::free(now);
            return moved;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* offer = reinterpret_cast<const xcb_client_message_event_t*>(event);
            return offer->format == 32 && offer->type == atom("WM_PROTOCOLS")
                && offer->data.data32[0] == atom("WM_TAKE_FOCUS") && blocked(offer->window)
                && activeWindow() != offer->window;
        }
        default:
            return false;
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The program hid it: the transfer is over. A hide the window
        // manager caused (a minimise) comes spontaneous, and is undone.
        if (watched == kept && event->type() == QEvent::Hide && !event->spontaneous()) {
            QWidget* left = owner;
            stop();
            if (left && left->isVisible() && markedIconic(left->windowHandle()))
                showAgain(left);
        }
        return false;
    }

private:
    explicit SightKeeper(QObject* parent)
        : QObject(parent)
    {
        qGuiApp->installNativeEventFilter(this);
        connect(&lookAgain, &QTimer::timeout, this, [this] {
            // Gone with the window it belonged to: nothing more to keep.
            if (!kept)
                stop();
            else
                look(false);
        });
    }

    static constexpr int lookEveryMs = 100;
    static constexpr int undoEveryMs = 300;
    static constexpr int undosPerChange = 3;

    void stop()
    {
        lookAgain.stop();
        if (kept)
            kept->removeEventFilter(this);
        kept = nullptr;
        owner = nullptr;
        hearRequests(false);
    }

    // The root window's requests, heard only while a window is kept: the
    // X server then sends this program every change among the root's
    // windows as well.
    void hearRequests(bool on)
    {
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(
            connection(), xcb_get_window_attributes(connection(), rootWindow()), nullptr);
        if (!a)
            return;
        quint32 mask = a->your_event_mask;
        std::free(a);
        if (on && !(mask & XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY)) {
            mask |= XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
            addedSubstructure = true;
        } else if (!on && addedSubstructure) {
            mask &= ~quint32(XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
            addedSubstructure = false;
        } else {
            return;
        }
        xcb_change_window_attributes(connection(), rootWindow(), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection());
    }

    // A minimise asked for the window the kept one belongs to: the person
    // puts the program away, the kept window with it.
    void heard(const xcb_client_message_event_t* request)
    {
        if (!owner || request->window != xcb_window_t(owner->internalWinId()) || request->format != 32)
            return;
        const quint32* data = request->data.data32;
        const xcb_atom_t hidden = atom("_NET_WM_STATE_HIDDEN");
        if ((request->type == atom("WM_CHANGE_STATE") && data[0] == 3)
            || (request->type == atom("_NET_WM_STATE") && data[0] != 0 && (data[1] == hidden || data[2] == hidden))) {
            ownerPutAway = true;
            ownerSeenAway = false;
        }
    }

    // The owner put away is back once the window manager has marked it
    // minimised and then normal again: its other marks (_NET_WM_STATE)
    // may change before it is minimised.
    void ownerChanged()
    {
        if (!ownerPutAway)
            return;
        if (markedIconic(owner->windowHandle()))
            ownerSeenAway = true;
        else if (ownerSeenAway)
            ownerPutAway = ownerSeenAway = false;
    }

    // Undoes what takes the kept window out of sight. `heardAll`: every
    // event read before the window's change has been seen; looked at
    // between events, a request to minimise the owner may still be
    // waiting in the queue.
    void look(bool heardAll)
    {
        if (!kept || !kept->isVisible() || !kept->windowHandle())
            return;
        const xcb_window_t id = xcb_window_t(kept->winId());
        // One undoing at a time: the window manager's answer to it changes
        // the window's marks again, and the requests must not pile up
        // faster than it answers.
        if (lastUndo.isValid() && !lastUndo.hasExpired(undoEveryMs))
            return;
        const QList<xcb_atom_t> states = netStates(id);
        // Each shade or minimise is undone a few times at most: a window
        // manager that keeps answering with the same state is left to it
        // rather than asked on and on through the whole transfer.
        if (!states.contains(atom("_NET_WM_STATE_SHADED")))
            shadeUndos = 0;
        else if (shadeUndos < undosPerChange) {
            ++shadeUndos;
            lastUndo.start();
            askState(id, 0, atom("_NET_WM_STATE_SHADED"));
        }
        const bool away = markedIconic(kept->windowHandle()) || states.contains(atom("_NET_WM_STATE_HIDDEN"));
        if (!away)
            awayUndos = 0;
        if (!away || ownerPutAway || awayUndos >= undosPerChange)
            return;
        // Openbox minimises the dialog's whole family with it.
        if (owner && owner->isVisible() && markedIconic(owner->windowHandle())) {
            if (!heardAll)
                return;
            showAgain(owner);
        }
        ++awayUndos;
        lastUndo.start();
        showAgain(kept);
        // Metacity, mutter, marco and xfwm4 keep a minimised window mapped
        // in its hidden frame, where mapping it asks nothing: activating it,
        // as a task bar does, brings it back.
        askWindowManager(id, atom("_NET_ACTIVE_WINDOW"), 2, XCB_CURRENT_TIME);
    }

    // Mapping a minimised window asks the window manager for its normal
    // state again.
    static void showAgain(QWidget* window)
    {
        const xcb_window_t id = xcb_window_t(window->winId());
        xcb_map_window(connection(), id);
        xcb_flush(connection());
    }

    // A _NET_WM_STATE request for `window`: `action` 0 removes `state`, 1
    // adds it; sent as a pager sends it.
    static void askState(xcb_window_t window, quint32 action, xcb_atom_t state)
    {
        askWindowManager(window, atom("_NET_WM_STATE"), action, state, 0, 2);
    }

    QPointer<QWidget> kept;
    QPointer<QWidget> owner;
    // The person minimised the owner (a task bar's request) since, and
    // the window manager has marked it so.
    bool ownerPutAway = false;
    bool ownerSeenAway = false;
    // The root's substructure changes were asked for here, not by Qt.
    bool addedSubstructure = false;
    // Undoings asked since the window was last seen unshaded, and since
    // it was last seen shown.
    int shadeUndos = 0;
    int awayUndos = 0;
    QTimer lookAgain;
    QElapsedTimer lastUndo;
};

} // namespace
#endif

void keepInSight(QWidget* window)
{
#ifdef ZR_KEEP_X11
    if (!window || !window->isWindow() || QGuiApplication::platformName() != QLatin1String("xcb") || !connection())
        return;
    SightKeeper::instance().keep(window);
#else
    (void)window;
#endif
}
