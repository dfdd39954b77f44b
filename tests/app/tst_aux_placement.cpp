// Where the auxiliary windows open: with the main window low and right on
// its screen, each monitoring window, the visualisation window and the
// reconnect dialog open with their whole frame inside the part of that
// screen that windows may use; and the placing itself, which moves a frame
// as little as it takes.

#include "link/protocol/reconnect_dialog.h"
#include "seams/aux_window_place.h"
#include "tests/visual/project_text.h"
#include "visual/window/zr_vgraph_class.h"
#include "window_bench.h"

#include <QAction>
#include <QScreen>
#include <QtTest>

namespace {
// A library of one model and one fixture: enough for the design window.
const QString smallProject = QStringLiteral(
    "<project>\n <library>\n  <item nr=\"1\">\n   <provider>P</provider>\n   <model>M</model>\n"
    "   <geometry shape=\"line\">\n    <width>100</width>\n    <height>20</height>\n   </geometry>\n"
    "   <dmx>\n    <range>1</range>\n    <channel nr=\"1\">\n     <function>dimmer</function>\n    </channel>\n"
    "   </dmx>\n  </item>\n </library>\n <devices>\n  <device nr=\"1\">\n   <geometry>\n    <x>10</x>\n"
    "    <y>10</y>\n   </geometry>\n   <dmx>1</dmx>\n   <library>1</library>\n  </device>\n </devices>\n</project>\n");

QString rectText(const QRect& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
} // namespace

class TestAuxPlacement : public QObject
{
    Q_OBJECT
private slots:
    void insideArea_data();
    void insideArea();
    void opensOnScreen_data();
    void opensOnScreen();
};

void TestAuxPlacement::insideArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("placed");
    const QRect area(100, 50, 800, 600); // right edge 899, bottom 649
    QTest::newRow("inside stays") << QRect(200, 100, 300, 200) << QRect(200, 100, 300, 200);
    QTest::newRow("below the edge") << QRect(200, 449, 300, 566) << QRect(200, 84, 300, 566);
    QTest::newRow("right and below") << QRect(850, 600, 300, 200) << QRect(600, 450, 300, 200);
    QTest::newRow("left and above") << QRect(-40, 0, 300, 200) << QRect(100, 50, 300, 200);
    QTest::newRow("taller than the area") << QRect(200, 300, 300, 700) << QRect(200, 50, 300, 700);
    QTest::newRow("touching the corner") << QRect(600, 450, 300, 200) << QRect(600, 450, 300, 200);
}

void TestAuxPlacement::insideArea()
{
    QFETCH(QRect, frame);
    QTEST(::insideArea(frame, QRect(100, 50, 800, 600)), "placed");
}

void TestAuxPlacement::opensOnScreen_data()
{
    QTest::addColumn<QString>("window");
    for (const char* w : { "inputs", "input DMX", "output DMX", "internal states", "visualisation", "reconnect" })
        QTest::newRow(w) << QString::fromLatin1(w);
}

void TestAuxPlacement::opensOnScreen()
{
    QFETCH(QString, window);
    WindowBench b;
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    QScreen* screen = b.w->screen();
    QVERIFY(screen);
    const QRect area = screen->availableGeometry();
    // Low and right: most of the main window lies past the screen's edges.
    b.w->move(area.right() - 250, area.bottom() - 150);
    QCoreApplication::processEvents();

    QWidget* opened = nullptr;
    std::unique_ptr<reconnectDialog> dialog;
    const QStringList monitors { "inputs", "internal states", "output DMX", "input DMX" };
    if (monitors.contains(window)) {
        b.viewActions()[monitors.indexOf(window)]->trigger();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<pokaz*>(top) && top->isVisible())
                opened = top;
    } else if (window == QLatin1String("visualisation")) {
        loadProjectText(*vis_project, smallProject);
        vis_project->buildHierarchy();
        b.w->designModeAction->trigger();
        opened = qobject_cast<QWidget*>(vis_project->visWindow.data());
    } else {
        QList<QString> serials { QStringLiteral("ZR733-0001") };
        dialog = std::make_unique<reconnectDialog>(&serials, b.w);
        dialog->show();
        opened = dialog.get();
    }
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QVERIFY2(area.contains(opened->frameGeometry()),
        qPrintable(rectText(opened->frameGeometry()) + QStringLiteral(" outside ") + rectText(area)));
    QCOMPARE(opened->screen(), screen);
    b.w->vCloseAll();
}

QTEST_MAIN(TestAuxPlacement)
#include "tst_aux_placement.moc"
