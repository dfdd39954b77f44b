#pragma once
// A part of a page whose widgets are made when first needed, and the
// pointers to those widgets: reaching a widget through its pointer makes the
// whole part first, so no caller ever finds one missing. The part's owner
// may look at a pointer without making anything (`made()`), where what it
// would set is set by the part as it is made. GUI thread only.

#include <functional>

class late_part
{
public:
    explicit late_part(std::function<void()> make)
        : maker(std::move(make))
    {
    }
    late_part(const late_part&) = delete;
    late_part& operator=(const late_part&) = delete;

    // Makes the part unless it is made or being made; true when it made it.
    bool make()
    {
        if (state != State::Waiting)
            return false;
        state = State::Making;
        maker();
        state = State::Made;
        return true;
    }
    bool isMade() const { return state == State::Made; }

private:
    enum class State { Waiting, Making, Made };
    std::function<void()> maker;
    State state = State::Waiting;
};

template <typename T> class late_widget
{
public:
    explicit late_widget(late_part& part)
        : part(&part)
    {
    }
    late_widget& operator=(T* w)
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
    late_part* part;
    T* widget = nullptr;
};
