#pragma once
// A page of the main window that is built when first needed: when code
// reaches it (through -> or as a pointer), when its tab is shown, or when
// the window builds its remaining pages while idle. Until then it costs
// nothing at start-up. Work meant for the page while it does not exist yet
// waits in order and is done right after it is built. GUI thread only.

#include <functional>
#include <utility>
#include <vector>

template <class T> class lazy_page
{
public:
    using page_type = T;
    lazy_page() = default;
    lazy_page(const lazy_page&) = delete;
    lazy_page& operator=(const lazy_page&) = delete;

    // `make` builds the page; `wire` then connects it to the rest of the
    // window, with the page already reachable through this holder.
    void setBuilder(std::function<T*()> make, std::function<void(T*)> wire = {})
    {
        maker = std::move(make);
        wirer = std::move(wire);
    }

    // The page, built now if it was not.
    T* get() const
    {
        if (!page && maker) {
            const auto make = std::move(maker);
            maker = nullptr;
            page = make();
            if (wirer) {
                const auto wire = std::move(wirer);
                wirer = nullptr;
                wire(page);
            }
            std::vector<std::function<void(T*)>> waiting;
            waiting.swap(pending);
            for (const auto& work : waiting)
                work(page);
        }
        return page;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

    // The page if it exists; null without building it.
    T* built() const { return page; }
    // Done now on a page that exists, else right after it is built.
    void whenBuilt(std::function<void(T*)> work)
    {
        if (page)
            work(page);
        else
            pending.push_back(std::move(work));
    }
    // Forgets the page without deleting it (its owner deletes it).
    void release()
    {
        page = nullptr;
        maker = nullptr;
        wirer = nullptr;
        pending.clear();
    }

private:
    mutable T* page = nullptr;
    mutable std::function<T*()> maker;
    mutable std::function<void(T*)> wirer;
    mutable std::vector<std::function<void(T*)>> pending;
};
