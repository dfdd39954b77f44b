#pragma once
// Runs the program's window loop as a user would meet it: `onWindow(pass)`
// is called once for each new main window, as soon as it is shown (pass
// counts from 1), and switches the language or closes the window. Returns
// what the loop returns. A check that fails in `onWindow` ends the loop at
// once (no language pending, every window closed): the test returns instead
// of waiting on a window nobody closes, and its cleanup runs.

#include "app/gui_class.h"
#include "app/language_rec.h"
#include "app/program_run.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

inline int driveWindowLoop(const std::function<void(int pass)>& onWindow)
{
    QPointer<gui_class> seen; // the window already handled (null once destroyed)
    int pass = 0;
    QTimer driver;
    driver.setInterval(0);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (!mainWindow || !mainWindow->isVisible() || mainWindow == seen.data())
            return;
        seen = mainWindow;
        onWindow(++pass);
        if (QTest::currentTestFailed()) {
            requestedLanguage = -1;
            QApplication::closeAllWindows();
            // A window that refused to close (a changed configuration
            // left unanswered) must not keep the loop waiting either.
            QCoreApplication::exit(0);
        }
    });
    driver.start();
    const int result = runWindowLoop();
    driver.stop();
    return result;
}
