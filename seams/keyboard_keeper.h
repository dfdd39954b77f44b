#pragma once
// The one keeper of the window and field the person works in: it knows
// them, gives them the keyboard back after any press on a window that takes
// no keyboard (into it, on its stop button, its table, or the frame and
// title bar the window manager draws around it), and passes on to the field
// the keys that reach such a window meanwhile, on X and on Wayland alike.
// GUI thread.

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QWindow;

class KeyboardKeeper : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    static KeyboardKeeper& instance();

    // `window`, a top-level window marked Qt::WindowDoesNotAcceptFocus,
    // watched from now on: keys that reach it go to the field worked in,
    // and a press on it hands the keyboard back. Called before the window
    // is first shown.
    void watch(QWidget* window);

    // The window the person last worked in (never one that takes no
    // keyboard, a menu or a tooltip).
    QWidget* worked() const { return workedWindow.data(); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

signals:
    // A press on the window manager's frame around the watched window
    // `window` (its title bar or border), which the window manager keeps to
    // itself: only on X, where the X server tells of every press.
    void framePressed(QWindow* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit KeyboardKeeper(QObject* parent);

    void focused(QWindow* w);
    void fieldFocused(QWidget* old, QWidget* now);
    void watchNative(QWindow* handle);
    // Passes the key `event` that reached a watched window to the field
    // worked in; false when there is none to take it.
    bool passOn(QEvent* event);
    // The keyboard straight back to the window worked in.
    void takeBack(quint32 time);

    // X: the raw presses and releases of the input extension, watched on
    // the root window for every master device.
    void watchRawPresses();
    bool rawPress(const void* event);
    void rawKey(const void* event);
    bool keyToWatched(void* event);
    void focusLeft(const void* event);
    // Keys typed after a press on a watched window that the window manager
    // took (still holding the keyboard after the click) go to the window
    // worked in, in the order typed: before the key `event` (null: now).
    bool keysHeldBack(void* event);
    void sendKey(quint8 type, quint8 code, quint32 time, quint16 state, quint32 window);
    quint16 modifiersHeld();

    QPointer<QWidget> workedWindow;
    // The widget that last took the focus in a window that takes the
    // keyboard, a menu bar's focus aside.
    QPointer<QWidget> workedField;
    // The native windows watched that take no keyboard (their X numbers).
    // Kept after a window goes: its keys may still be on their way, and the
    // X server never hands the number out again to this program.
    QSet<quint32> noKeyboard;
    // The window manager's frames around them, as last found.
    QHash<quint32, quint32> frames;
    // The X input extension's number in this connection's events; 0: none.
    quint8 inputExtension = 0;
    // When (X server time, ms) the last press on a watched window came: the
    // window manager may move the keyboard away a moment after it, as it
    // handles the press, and the keyboard is taken back then too.
    quint32 pressedAt = 0;
    QElapsedTimer sincePress;
    // A press on a watched window came lately, and none elsewhere since.
    bool pressedLately = false;
    // Its button has come up since.
    bool releasedSince = false;
    // The keys typed since, as the input extension told of them, that no
    // window of the program has had yet.
    struct TypedKey
    {
        quint8 type; // press or release, as X numbers them
        quint8 code;
        quint32 time;
        quint16 state;
        qint64 told; // when the extension told of it, on `sincePress`
    };
    QList<TypedKey> typedAfterPress;
    // Keys sent to the window worked in and not back yet: keys the server
    // gives meanwhile follow them.
    int keysSent = 0;
    // One sent to a window that went meanwhile never comes back: after a
    // while the keys go their own way again.
    QElapsedTimer sinceSent;
    bool keysOnTheirWay() const { return keysSent > 0 && sinceSent.elapsed() < 1000; }
    // The keys held down, to know the modifiers of a key the window
    // manager took; and which modifier each key is.
    QSet<quint8> keysDown;
    QHash<quint8, quint16> modifierKeys;
};

// Gives the keyboard back to `window` and, in it, to `field` (either may be
// null) once a box that came up over them is answered, unless the person
// minimised the window meanwhile.
void giveKeyboardBack(QWidget* window, QWidget* field);

// Makes the window `window` one the window manager never gives the
// keyboard, for a window with nothing to type into, and has the keeper
// watch it: keys typed as it opens, after a press on it (into it or on its
// frame) or after another such window closes stay in the window and field
// the person works in, and so do keys typed while a window system gives it
// the keyboard all the same. Its contents still take the wheel and clicks.
// Called before the window is first shown.
void takeNoKeyboard(QWidget* window);
