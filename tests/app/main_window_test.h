#pragma once
// What the main window's tests share: a configuration object over simulated
// controllers on the fake bus, a visual project of the run's own, and the
// window built on them when the test asks. `openBench` in init, `closeBench`
// in cleanup: the window goes first, then the visual project, then the
// configuration, as at the program's end.

#include "app/gui_class.h"
#include "tests/link/link_fixture.h"
#include "visual/project/v_project.h"

#include <QObject>

// A main window over `controller` with a visual project of its own, for a
// test that builds one in its body: both go with the guard, the window
// first, so that a check that fails leaves neither to the next test.
class main_window_guard
{
public:
    explicit main_window_guard(zr733_controller_class* controller)
    {
        vis_project = new v_project;
        window = new gui_class(controller, nullptr);
    }
    ~main_window_guard()
    {
        delete window;
        delete vis_project;
        vis_project = nullptr;
    }
    main_window_guard(const main_window_guard&) = delete;
    main_window_guard& operator=(const main_window_guard&) = delete;
    gui_class* operator->() const { return window; }
    gui_class* get() const { return window; }

private:
    gui_class* window = nullptr;
};

class MainWindowTest : public QObject
{
protected:
    void openBench()
    {
        link = new LinkFixture;
        vis_project = new v_project;
    }
    void closeBench()
    {
        delete w;
        w = nullptr;
        delete vis_project;
        vis_project = nullptr;
        delete link;
        link = nullptr;
    }
    gui_class* build()
    {
        w = new gui_class(link->object(), nullptr);
        return w;
    }

    // How the window hears that the configuration changed: after a file
    // read, a controller read or Clear of `clearFlags`, or not at all.
    enum class Told { nobody, fileRead, controllerRead, clear };
    void tell(Told how, u32 clearFlags = 0)
    {
        zr733_controller_class* c = link->object();
        switch (how) {
        case Told::nobody:
            break;
        case Told::fileRead:
            emit c->readFileFinished();
            break;
        case Told::controllerRead:
            emit c->readZr733Finished();
            break;
        case Told::clear:
            w->ClearExec(clearFlags);
            break;
        }
    }

    LinkFixture* link = nullptr;
    gui_class* w = nullptr;
};
