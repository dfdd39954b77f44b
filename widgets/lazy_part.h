#pragma once
// A part of the window made lazily: a page, or a tab or a set of controls
// of one, made when code first reaches it, when its page first needs it, or
// while the window idles once it is on screen (gui_class's idle work), so
// that the window comes up without it. What holds: a part shows the
// configuration when it is made (it reads it, and the settings, as they are
// then; nothing is kept aside for it while it does not exist) or when its
// page is refreshed, which the window does only for the page shown. So a
// part decides nothing outside its page: what one page decides on another
// (a tab usable, a range) the window sets from the configuration itself,
// after every read, clear and language change, whichever page is shown.
// GUI thread only.

#include <QWidget>
#include <functional>

// Children made on a widget already on screen are not shown with it: shows
// them as the widget's own show would have (all but those hidden on purpose).
void showNewChildren(QWidget* host);

class lazy_part
{
public:
    // `make` makes the part; its widgets go on `host`, which shows them if it
    // is on screen already.
    explicit lazy_part(std::function<void()> make = {}, QWidget* host = nullptr)
        : maker(std::move(make))
        , host(host)
    {
    }
    lazy_part(const lazy_part&) = delete;
    lazy_part& operator=(const lazy_part&) = delete;

    void setMaker(std::function<void()> make, QWidget* onHost)
    {
        maker = std::move(make);
        host = onHost;
    }
    // Makes the part unless it is made or being made; true when it made it.
    bool make() const
    {
        if (state != State::Waiting || !maker)
            return false;
        state = State::Making;
        maker();
        state = State::Made;
        if (host)
            showNewChildren(host);
        return true;
    }
    bool isMade() const { return state == State::Made; }

private:
    enum class State { Waiting, Making, Made };
    std::function<void()> maker;
    QWidget* host = nullptr;
    mutable State state = State::Waiting;
};

// A pointer to a widget of a lazy part: reaching the widget through it makes
// the part first, so no caller ever finds the widget missing.
template <typename T> class lazy_widget
{
public:
    explicit lazy_widget(lazy_part& part)
        : part(&part)
    {
    }
    lazy_widget& operator=(T* w)
    {
        widget = w;
        return *this;
    }
    T* get() const
    {
        part->make();
        return widget;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    // The widget if the part is made (or being made), without making it.
    T* made() const { return widget; }

private:
    lazy_part* part;
    T* widget = nullptr;
};

// A page of the window that is a lazy part of its own: the pointer to it.
template <class T> class lazy_page : public lazy_part
{
public:
    using page_type = T;
    lazy_page() = default;

    // `make` makes the page on `tab`; `wire` then ties it to the rest of the
    // window, the page already reachable through this pointer.
    void setMaker(std::function<T*()> make, QWidget* tab, std::function<void(T*)> wire = {})
    {
        lazy_part::setMaker(
            [this, make = std::move(make), wire = std::move(wire)] {
                page = make();
                if (wire)
                    wire(page);
            },
            tab);
    }
    T* get() const
    {
        make();
        return page;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    // The page if it is made (or being made), without making it.
    T* made() const { return page; }

private:
    T* page = nullptr;
};
