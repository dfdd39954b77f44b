// The window loop: a language switch rebuilds the main window with the new
// translator installed and the model untouched; closing the window ends the
// loop; the tear-down takes the window before the model.

#include "app/gui_class.h"
#include "app/language_rec.h"
#include "app/program_run.h"
#include "model/zr733_controller_class.h"
#include "tests/app/window_loop_driver.h"
#include "tests/support/fake_prompt.h"
#include "visual/project/v_project.h"

#include <QTimer>
#include <QTranslator>
#include <QtTest>

class TestWindowLoop : public QObject
{
    Q_OBJECT
private slots:
    void switchesThenClose();
};

namespace {
// Translates one text, so that a test can tell which translator is installed.
class MarkerTranslator : public QTranslator
{
public:
    explicit MarkerTranslator(const QString& mark)
        : mark(mark)
    {
    }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "MainWindow" && QByteArray(source) == "Scenes")
            return mark;
        return QString();
    }
    bool isEmpty() const override { return false; }

private:
    QString mark;
};
} // namespace

void TestWindowLoop::switchesThenClose()
{
    FakePrompt fake;
    languageList.clear();
    languageList << language_rec { QStringLiteral("English"), QStringLiteral("en"), nullptr, nullptr };
    languageList << language_rec { QStringLiteral("Deutsch"), QStringLiteral("de"), new MarkerTranslator("Szenen"),
        nullptr };
    languageList << language_rec { QStringLiteral("Polski"), QStringLiteral("pl"), new MarkerTranslator("Sceny"),
        nullptr };
    requestedLanguage = 1;
    installedLanguage = -1;

    startModel();
    zr733_controller_class* model = zr733_controller;
    v_project* project = vis_project;
    QVERIFY(model);
    QVERIFY(project);
    QCOMPARE(mainWindow, nullptr);
    put16(model->confData, img::startupDelay, 1234);

    // Each pass: note what the window shows, then switch or close as a user would.
    QStringList titles;
    QList<int> installed;
    QPointer<gui_class> seen; // the window last handled (null once destroyed)
    QPointer<gui_class> firstWindow;
    int passes = 0;
    const int result = driveWindowLoop([&](int pass) {
        seen = mainWindow;
        if (pass == 1)
            firstWindow = mainWindow;
        titles << mainWindow->tabWidget_main->tabText(1);
        installed << installedLanguage;
        QCOMPARE(requestedLanguage, -1);
        QCOMPARE(mainWindow->controller, model);
        passes = pass;
        if (pass == 1) {
            requestedLanguage = 2;
            QCoreApplication::exit(0);
        } else if (pass == 2) {
            requestedLanguage = 0;
            QCoreApplication::exit(0);
        } else {
            mainWindow->close(); // the last window: the event loop ends
        }
    });

    QCOMPARE(result, 0);
    QCOMPARE(passes, 3);
    QCOMPARE(titles, (QStringList { "Szenen", "Sceny", "Scenes" }));
    QCOMPARE(installed, (QList<int> { 1, 2, 0 }));
    QCOMPARE(zr733_controller, model);
    QCOMPARE(vis_project, project);
    QCOMPARE(get16(model->confData, img::startupDelay), u16(1234));
    QVERIFY(!firstWindow); // a replaced window is destroyed, not just hidden
    QVERIFY(seen);
    QVERIFY(mainWindow); // the last one is closed and left for the tear-down
    QVERIFY(!mainWindow->isVisible());

    QStringList gone;
    QObject::connect(mainWindow, &QObject::destroyed, [&] { gone << "window"; });
    QObject::connect(project, &QObject::destroyed, [&] { gone << "visual project"; });
    QObject::connect(model, &QObject::destroyed, [&] { gone << "configuration"; });
    tearDownModel();
    QCOMPARE(gone, (QStringList { "window", "visual project", "configuration" }));
    QCOMPARE(vis_project, nullptr);
    QCOMPARE(mainWindow, nullptr);
    QCOMPARE(zr733_controller, nullptr);
    QVERIFY(languageList.isEmpty());
    QCOMPARE(QCoreApplication::translate("MainWindow", "Scenes"), QStringLiteral("Scenes")); // none left installed
}

QTEST_MAIN(TestWindowLoop)
#include "tst_window_loop.moc"
