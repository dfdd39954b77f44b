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
#include "tests/support/fake_prompt.h"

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

// The program started in English, its boxes answered by a fake prompt:
// `onWindow` gets the first main window once it is shown and exposed, and
// the window is closed after it. Returns how many windows came.
inline int runEnglishWindow(const std::function<void(gui_class* w)>& onWindow)
{
    FakePrompt fake;
    languageList = { language_rec { QStringLiteral("English"), QStringLiteral("en"), nullptr, nullptr } };
    requestedLanguage = 0;
    installedLanguage = -1;
    startModel();
    const auto tearDown = qScopeGuard([] { tearDownModel(); });
    int passes = 0;
    driveWindowLoop([&](int pass) {
        passes = pass;
        gui_class* w = mainWindow;
        const auto close = qScopeGuard([w] { w->close(); });
        QVERIFY(QTest::qWaitForWindowExposed(w));
        onWindow(w);
    });
    return passes;
}
