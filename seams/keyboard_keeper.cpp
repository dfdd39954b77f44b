#include "keyboard_keeper.h"

#include "window_manager_mark.h"
#include "window_stacking.h"
#include "x11_calls.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef ZR_X11_CALLS
#include <xcb/xinput.h>
#endif

namespace {

bool takesNoKeyboard(const QWindow* w) { return w && (w->flags() & Qt::WindowDoesNotAcceptFocus); }

// Whether `w` is a widget typed into in a window that takes the keyboard:
// neither a menu nor the menu bar, which only borrow the focus.
bool isField(const QWidget* w)
{
    return w && !qobject_cast<const QMenuBar*>(w) && w->window()->windowType() != Qt::Popup
        && !takesNoKeyboard(w->window()->windowHandle());
}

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

// Whether the person minimised `window` or it is not shown: it stays where
// it went.
bool outOfSight(const QWidget* window)
{
    return !window || !window->isVisible() || window->isMinimized() || markedIconic(window->windowHandle());
}

#ifdef ZR_X11_CALLS
using namespace x11;

bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb") && connection(); }

// Asks the window manager to make `window` active for the person's press at
// `time` (source 1, an application's request): mutter, metacity and marco
// keep naming the window clicked active (or none) otherwise, and move the
// keyboard there again at their next turn.
void askActive(const QWidget* window, quint32 time)
{
    askWindowManager(xcb_window_t(window->winId()), atom("_NET_ACTIVE_WINDOW"), 1, time, activeWindow());
}

// Takes WM_TAKE_FOCUS out of the protocols Qt announces for `window`:
// with its input hint false the window is then one that never takes the
// keyboard. A window that offers WM_TAKE_FOCUS says it takes the keyboard
// itself when asked, so window managers still ask it and name it active,
// and the keyboard leaves the window the person types in.
void refuseTakeFocus(xcb_window_t window)
{
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t takeFocus = atom("WM_TAKE_FOCUS");
    QList<xcb_atom_t> kept = atomsIn(window, protocols);
    if (!kept.removeAll(takeFocus))
        return;
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, window, protocols, XCB_ATOM_ATOM, 32, quint32(kept.size()),
        kept.constData());
    xcb_flush(connection());
}

// Takes WM_TAKE_FOCUS off a window as its native window is made, before it
// is mapped: making the native window any earlier (winId()) would have Qt
// take a position given before the first show as the client's, not the
// frame's, and the placement would miss by the frame.
class NoKeyboardOnCreation : public QObject
{
public:
    static NoKeyboardOnCreation& instance()
    {
        static auto* watch = new NoKeyboardOnCreation(qGuiApp);
        return *watch;
    }

    static void apply(QWidget* window)
    {
        refuseTakeFocus(xcb_window_t(window->winId()));
        KeyboardKeeper::instance().watch(window);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && event->type() == QEvent::WinIdChange && window->testAttribute(Qt::WA_WState_Created)) {
            window->removeEventFilter(this);
            apply(window);
        }
        return false;
    }

private:
    using QObject::QObject;
};
#endif

// How long after a press on a window that takes no keyboard the window
// manager may still move the keyboard there as it handles the press (on a
// loaded machine): the keyboard is taken back each time it does.
constexpr int afterPressMs = 1500;

// How long after the input extension tells of a key the program has it, if
// the X server gave it to the program: the server tells of both at once.
constexpr int keyOnItsWayMs = 50;

} // namespace

KeyboardKeeper& KeyboardKeeper::instance()
{
    static auto* keeper = new KeyboardKeeper(qApp);
    return *keeper;
}

KeyboardKeeper::KeyboardKeeper(QObject* parent)
    : QObject(parent)
    , workedWindow(QApplication::activeWindow())
{
    if (takesNoKeyboard(workedWindow ? workedWindow->windowHandle() : nullptr))
        workedWindow = nullptr;
    if (workedWindow && isField(workedWindow->focusWidget()))
        workedField = workedWindow->focusWidget();
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeyboardKeeper::focused);
    connect(qApp, &QApplication::focusChanged, this, &KeyboardKeeper::fieldFocused);
    // Qt on Wayland asks the compositor to activate whichever window holds
    // the keyboard each time the focus moves in it (so, as a compositor
    // gives a new window the keyboard, that window once more): its one
    // connection to this signal made with the application as receiver.
    // Where the compositor gave the keyboard it is active already; a window
    // that takes none is not asked for.
    if (onWayland())
        disconnect(qGuiApp, &QGuiApplication::focusObjectChanged, qApp, nullptr);
#ifdef ZR_X11_CALLS
    if (onX()) {
        qGuiApp->installNativeEventFilter(this);
        watchRawPresses();
    }
#endif
}

void KeyboardKeeper::watch(QWidget* window)
{
    window->removeEventFilter(this);
    window->installEventFilter(this);
    if (QWindow* handle = window->windowHandle())
        watchNative(handle);
}

void KeyboardKeeper::watchNative(QWindow* handle)
{
    handle->removeEventFilter(this);
    handle->installEventFilter(this);
#ifdef ZR_X11_CALLS
    if (onX() && handle->handle())
        noKeyboard.insert(quint32(handle->winId()));
#endif
}

// Menus hold the keyboard for the window they belong to.
void KeyboardKeeper::focused(QWindow* w)
{
    if (w && !takesNoKeyboard(w) && w->type() != Qt::Popup && w->type() != Qt::ToolTip)
        if (QWidget* widget = widgetOf(w))
            workedWindow = widget;
}

void KeyboardKeeper::fieldFocused(QWidget* old, QWidget* now)
{
    // The keeper may first hear of the field as the focus leaves it (for a
    // window that takes no keyboard, or the menu bar).
    for (QWidget* w : { now, old })
        if (isField(w)) {
            workedField = w;
            return;
        }
}

bool KeyboardKeeper::eventFilter(QObject* watched, QEvent* event)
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
    return passOn(event);
}

bool KeyboardKeeper::passOn(QEvent* event)
{
    // An open menu takes the keys (Down, Return, its letters), as Qt gives
    // them to it from whichever window holds the keyboard.
    if (QApplication::activePopupWidget())
        return false;
    QWidget* field = workedWindow ? workedWindow->focusWidget() : nullptr;
    // A menu opened by Alt and its letter puts the focus on the menu bar,
    // which gives it back as the menu closes only where its window holds the
    // keyboard: with a window that takes none holding it, the field worked
    // in before is still the one typed into, and gets the focus back. A bar
    // still showing an entry chosen (a menu closed by Escape) keeps the
    // keys, as it does in the window that holds the keyboard.
    const auto* bar = qobject_cast<QMenuBar*>(field);
    if (bar && !bar->activeAction() && workedField && workedField->window() == workedWindow && workedField->isVisible()
        && workedField->isEnabled()) {
        field = workedField;
        field->setFocus(Qt::OtherFocusReason);
    }
    QWidget* target = field ? field : workedWindow.data();
    if (!target || !target->isVisible())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    QKeyEvent passed(event->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
        key->nativeModifiers(), key->text(), key->isAutoRepeat(), quint16(key->count()));
    QCoreApplication::sendEvent(target, &passed);
    // The keyboard asked back for the window worked in, with this key (a
    // compositor hands the keyboard on only in answer to the person's own
    // input: mutter ignored the request as the window showed, and told of
    // the main window as wanting attention).
    if (event->type() == QEvent::KeyPress && onWayland() && takesNoKeyboard(QGuiApplication::focusWindow()))
        giveKeyboardBack(workedWindow, field);
    return true;
}

bool KeyboardKeeper::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
#ifdef ZR_X11_CALLS
    if (type != "xcb_generic_event_t" || noKeyboard.isEmpty())
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
        // One this keeper sent comes back marked as sent.
        if (event->response_type & 0x80) {
            keysSent = qMax(0, keysSent - 1);
            return false;
        }
        return keysHeldBack(event) || keyToWatched(event);
    case XCB_FOCUS_OUT:
        focusLeft(event);
        return false;
    case XCB_GE_GENERIC:
        rawKey(event);
        return rawPress(event);
    default:
        return false;
    }
#else
    (void)type;
    (void)message;
    return false;
#endif
}

#ifdef ZR_X11_CALLS
void KeyboardKeeper::watchRawPresses()
{
    const xcb_query_extension_reply_t* data = xcb_get_extension_data(connection(), &xcb_input_id);
    if (!data || !data->present)
        return;
    inputExtension = data->major_opcode;
    // Qt has agreed on a version of the extension (2.2 or later) for this
    // connection; raw events (2.1) reach every client that asks for them on
    // the root window, whoever holds the pointer.
    struct
    {
        xcb_input_event_mask_t head;
        quint32 bits;
    } mask {};
    mask.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.head.mask_len = 1;
    mask.bits = XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE
        | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE;
    xcb_input_xi_select_events(connection(), rootWindow(), 1, &mask.head);
    xcb_flush(connection());
}

// The X server gave a key to a window that takes no keyboard (typed as a
// click on it came, read maybe only once it has closed): it goes to the
// window worked in, as if typed there.
bool KeyboardKeeper::keyToWatched(void* message)
{
    // A key release has the press's layout.
    auto* key = static_cast<xcb_key_press_event_t*>(message);
    QWidget* w = workedWindow;
    if (noKeyboard.contains(key->event) && w && w->isVisible() && w->windowHandle())
        key->event = xcb_window_t(w->winId());
    return false;
}

// A press or release of a mouse button anywhere on the screen. On a window
// that takes no keyboard (into it, or on the frame the window manager
// draws around it, which the window manager keeps to itself) the window
// managers differ: mutter gives the keyboard to a window of its own and
// names none active, metacity and marco give it to the clicked window's
// frame and name that active, the others leave it. Either way the keys
// typed next would be lost, so the keyboard goes straight back to the
// window worked in, as the press comes and as the button comes up, and
// again whenever the window manager moves it away soon after (it may
// handle the press later than this program).
bool KeyboardKeeper::rawPress(const void* message)
{
    const auto* event = static_cast<const xcb_input_raw_button_press_event_t*>(message);
    if (!inputExtension || event->extension != inputExtension
        || (event->event_type != XCB_INPUT_RAW_BUTTON_PRESS && event->event_type != XCB_INPUT_RAW_BUTTON_RELEASE))
        return false;
    // The wheel (buttons 4 to 7) moves no keyboard.
    if (event->detail > 3)
        return false;
    xcb_query_pointer_reply_t* pointer
        = xcb_query_pointer_reply(connection(), xcb_query_pointer(connection(), rootWindow()), nullptr);
    if (!pointer)
        return false;
    const QPoint at(pointer->root_x, pointer->root_y);
    const xcb_window_t frame = pointer->child;
    std::free(pointer);
    // The frames as last found first: the keyboard is taken back before
    // the server is asked about them again.
    QWindow* hit = nullptr;
    for (const bool afresh : { false, true }) {
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (!w->isVisible() || !w->handle() || !noKeyboard.contains(quint32(w->winId())))
                continue;
            if (afresh)
                frames.insert(quint32(w->winId()), x11FrameOf(xcb_window_t(w->winId())));
            if (frames.value(quint32(w->winId())) == frame) {
                hit = w;
                break;
            }
        }
        if (hit)
            break;
    }
    if (!hit) {
        // A press elsewhere: the person may be giving the keyboard to
        // another window.
        pressedLately = false;
        typedAfterPress.clear();
        return false;
    }
    // Qt scales nothing on X here: the window's place is in the screen's
    // pixels.
    if (event->event_type == XCB_INPUT_RAW_BUTTON_PRESS && !hit->geometry().contains(at))
        emit framePressed(hit);
    pressedLately = true;
    releasedSince = event->event_type == XCB_INPUT_RAW_BUTTON_RELEASE;
    if (!releasedSince)
        typedAfterPress.clear();
    pressedAt = event->time;
    sincePress.start();
    takeBack(event->time);
    return false;
}

// Every key, wherever the X server gives it: as the window manager holds
// the keyboard a moment after a click on a watched window's title bar (and
// longer on a loaded machine), the keys typed at once after the click
// reach it instead of the program. Those typed once the button is up are
// kept until the program has them itself, or is sure it will not.
void KeyboardKeeper::rawKey(const void* message)
{
    const auto* event = static_cast<const xcb_input_raw_key_press_event_t*>(message);
    if (!inputExtension || event->extension != inputExtension
        || (event->event_type != XCB_INPUT_RAW_KEY_PRESS && event->event_type != XCB_INPUT_RAW_KEY_RELEASE))
        return;
    const bool press = event->event_type == XCB_INPUT_RAW_KEY_PRESS;
    const auto code = quint8(event->detail);
    // A key's modifiers are those held before it, as X gives them.
    const quint16 state = modifiersHeld();
    if (press)
        keysDown.insert(code);
    else
        keysDown.remove(code);
    if (!pressedLately || !releasedSince || sincePress.elapsed() > afterPressMs)
        return;
    typedAfterPress << TypedKey { quint8(press ? XCB_KEY_PRESS : XCB_KEY_RELEASE), code, event->time, state,
        sincePress.elapsed() };
    // The X server gives a key to its window as it tells of it: what has
    // not come a moment later went to another client.
    QTimer::singleShot(keyOnItsWayMs, this, [this] { keysHeldBack(nullptr); });
}

bool KeyboardKeeper::keysHeldBack(void* message)
{
    auto* key = static_cast<xcb_key_press_event_t*>(message);
    // Those kept that came before this key went elsewhere; with no key,
    // those kept longer than a key takes to come.
    qsizetype lostCount = 0;
    bool matched = false;
    if (key) {
        for (qsizetype i = 0; i < typedAfterPress.size() && !matched; ++i) {
            const TypedKey& k = typedAfterPress[i];
            matched = k.type == (key->response_type & 0x7f) && k.code == key->detail && k.time == key->time;
            lostCount = matched ? i : 0;
        }
        if (!matched && !keysOnTheirWay())
            return false;
    } else {
        while (lostCount < typedAfterPress.size()
            && sincePress.elapsed() - typedAfterPress[lostCount].told >= keyOnItsWayMs)
            ++lostCount;
    }
    const QList<TypedKey> lost = typedAfterPress.mid(0, lostCount);
    typedAfterPress.remove(0, lostCount + (matched ? 1 : 0));
    // Only where the person goes on in the program: the window worked in
    // active, or none, or a watched one, as the window managers name them
    // after such a click.
    QWidget* w = workedWindow;
    if (!lost.isEmpty() && !outOfSight(w) && w->windowHandle()) {
        const xcb_window_t active = activeWindow();
        if (active == XCB_WINDOW_NONE || active == xcb_window_t(w->winId()) || noKeyboard.contains(active))
            for (const TypedKey& k : lost)
                sendKey(k.type, k.code, k.time, k.state, xcb_window_t(w->winId()));
    }
    if (!key || !keysOnTheirWay())
        return false;
    // This key goes after those sent, the same way.
    keyToWatched(key);
    sendKey(key->response_type & 0x7f, key->detail, key->time, key->state, key->event);
    return true;
}

void KeyboardKeeper::sendKey(quint8 type, quint8 code, quint32 time, quint16 state, quint32 window)
{
    xcb_key_press_event_t event {};
    event.response_type = type;
    event.detail = code;
    event.time = time;
    event.root = rootWindow();
    event.event = window;
    event.child = XCB_WINDOW_NONE;
    event.state = state;
    event.same_screen = 1;
    // No event mask: the server gives it to the window's own client, this
    // program, behind what it has queued for it already.
    xcb_send_event(connection(), 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(connection());
    if (!keysOnTheirWay())
        keysSent = 0;
    ++keysSent;
    sinceSent.start();
}

quint16 KeyboardKeeper::modifiersHeld()
{
    if (modifierKeys.isEmpty()) {
        xcb_get_modifier_mapping_reply_t* map
            = xcb_get_modifier_mapping_reply(connection(), xcb_get_modifier_mapping(connection()), nullptr);
        if (map) {
            const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(map);
            // Eight modifiers (Shift, Lock, Control, Mod1 .. Mod5), each
            // with the same number of keys.
            for (int m = 0; m < 8; ++m)
                for (int k = 0; k < map->keycodes_per_modifier; ++k)
                    if (const xcb_keycode_t code = codes[m * map->keycodes_per_modifier + k])
                        modifierKeys.insert(code, quint16(1u << m));
            std::free(map);
        }
    }
    quint16 state = 0;
    for (const quint8 code : std::as_const(keysDown))
        state |= modifierKeys.value(code);
    return state;
}

// The keyboard left the window worked in: when the window manager moved it
// as it handled a press on a window that takes no keyboard, it comes back.
void KeyboardKeeper::focusLeft(const void* message)
{
    const auto* event = static_cast<const xcb_focus_out_event_t*>(message);
    QWidget* w = workedWindow;
    if (!pressedLately || !w || !w->windowHandle() || event->event != xcb_window_t(w->winId()))
        return;
    // Grabs (a window manager's move, a menu) give the keyboard back
    // themselves; the pointer's own moves within the window are no leaving.
    if (event->mode != XCB_NOTIFY_MODE_NORMAL && event->mode != XCB_NOTIFY_MODE_WHILE_GRABBED)
        return;
    if (event->detail == XCB_NOTIFY_DETAIL_INFERIOR || event->detail == XCB_NOTIFY_DETAIL_POINTER)
        return;
    // A box the press brought up keeps it.
    const QWidget* modal = QApplication::activeModalWidget();
    if (sincePress.elapsed() > afterPressMs || (modal && modal != w)) {
        pressedLately = false;
        return;
    }
    takeBack(pressedAt);
}

void KeyboardKeeper::takeBack(quint32 time)
{
    QWidget* w = workedWindow;
    if (outOfSight(w) || !w->windowHandle())
        return;
    // Straight into the window, at the server's present time: a window
    // manager's move of the keyboard stamped with the press's time that
    // comes later is then refused by the X server, and the keys typed from
    // here on reach the window whenever the window manager gets to hear of
    // it.
    // Asked before anything is read from the server: each key the server
    // takes meanwhile would go astray.
    xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_PARENT, xcb_window_t(w->winId()), XCB_CURRENT_TIME);
    xcb_flush(connection());
    if (activeWindow() != xcb_window_t(w->winId())) {
        askActive(w, time);
        xcb_flush(connection());
    }
}
#else
void KeyboardKeeper::watchRawPresses() { }
bool KeyboardKeeper::rawPress(const void*) { return false; }
void KeyboardKeeper::rawKey(const void*) { }
bool KeyboardKeeper::keysHeldBack(void*) { return false; }
void KeyboardKeeper::sendKey(quint8, quint8, quint32, quint16, quint32) { }
quint16 KeyboardKeeper::modifiersHeld() { return 0; }
bool KeyboardKeeper::keyToWatched(void*) { return false; }
void KeyboardKeeper::focusLeft(const void*) { }
void KeyboardKeeper::takeBack(quint32) { }
#endif

void giveKeyboardBack(QWidget* window, QWidget* field)
{
    if (outOfSight(window))
        return;
    // Asked even when Qt still counts the window active: the window manager
    // may not have given the keyboard anywhere yet.
    window->activateWindow();
    if (field && field->window() == window && field->isVisible() && field->isEnabled())
        field->setFocus(Qt::ActiveWindowFocusReason);
}

void takeNoKeyboard(QWidget* window)
{
    if (!window || !window->isWindow())
        return;
    if (!(window->windowFlags() & Qt::WindowDoesNotAcceptFocus))
        window->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    KeyboardKeeper& keeper = KeyboardKeeper::instance();
#ifdef ZR_X11_CALLS
    if (onX()) {
        if (window->testAttribute(Qt::WA_WState_Created))
            NoKeyboardOnCreation::apply(window);
        else
            window->installEventFilter(&NoKeyboardOnCreation::instance());
    }
#endif
    keeper.watch(window);
}
