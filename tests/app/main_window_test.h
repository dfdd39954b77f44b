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

    LinkFixture* link = nullptr;
    gui_class* w = nullptr;
};
