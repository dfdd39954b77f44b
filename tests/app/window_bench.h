#pragma once
// A main window over a simulated controller: the configuration object's USB
// transport on the fake bus, the monitoring ticker held by a clock the test
// moves, scripted prompts, and a visual project of its own.

#include "app/gui_class.h"
#include "link/monitor/ctrl_monitor.h"
#include "tests/link/monitor_fixture.h"
#include "visual/project/v_project.h"

#include <QApplication>
#include <QCoreApplication>

struct WindowBench
{
    // A controller on the bus with the given firmware release, connected
    // unless `connect` is false.
    explicit WindowBench(bool connect = true, qint8 major = 3, qint8 minor = 0, qint16 build = 4)
    {
        sim = link.add(serials::a);
        sim->setFirmwareVersion(major, minor, build);
        vis_project = new v_project;
        w = new gui_class(link.object(), nullptr);
        if (connect)
            link.object()->setConnection(true);
        link.prompts.clear();
    }
    ~WindowBench()
    {
        clock.release();
        delete w;
        delete vis_project;
        vis_project = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ctrl_monitor* box() const { return w->ctrlMonitor; }
    // Lets queued stop clicks and deferred deletes run.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Monitoring windows still standing, after queued stop clicks ran.
    static int openMonitorWindows()
    {
        QCoreApplication::processEvents();
        return ::openMonitorWindows();
    }
    // The View actions in the order of their flags' table.
    QList<QAction*> viewActions() const
    {
        return { w->viewInputsAction, w->viewStatesAction, w->viewDmxOutAction, w->viewDmxInAction };
    }
    QList<bool> checkMarks() const
    {
        QList<bool> marks;
        for (const QAction* a : viewActions())
            marks << a->isChecked();
        return marks;
    }

    LinkFixture link;
    TickPacer clock; // over the fixture's virtual clock
    SimController* sim = nullptr;
    gui_class* w = nullptr;
};
