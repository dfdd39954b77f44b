// A read from the controller that does not complete, seen in the shown main
// window: while it runs, with the failure's box up and after it, the page
// shown holds the show as it was before the read (its values, times, lists
// and their colours), as the configuration still does.

#include "app/shown_page.h"
#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "link/panel/right_panel_widget.h"
#include "link/protocol/controller_protocol.h"
#include "sim/sim_config_memory.h"
#include "window_bench.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <cstring>

using Fault = SimConfigMemory::Fault;
Q_DECLARE_METATYPE(Fault)

namespace {
const QString readFailed = QStringLiteral("Configuration reading\n failed!");

// What one widget shows of the show, or nothing for a widget that shows
// none of it.
QString shownValue(const QWidget* w)
{
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return spin->text();
    if (qobject_cast<const QLineEdit*>(w) && qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
        return QString(); // the spin box's own field, read above
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* slider = qobject_cast<const QAbstractSlider*>(w))
        return QString::number(slider->value());
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentText();
    if (auto* group = qobject_cast<const QGroupBox*>(w))
        return group->isCheckable() ? QString::number(group->isChecked()) : QString();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->isCheckable() ? QString::number(button->isChecked()) : QString();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* view = qobject_cast<const QAbstractItemView*>(w)) {
        // Every cell's text and colour, as a paint would work them out now.
        const QAbstractItemModel* m = view->model();
        QStringList cells;
        for (int r = 0; m && r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                const QModelIndex i = m->index(r, c);
                cells << i.data().toString() + QLatin1Char('|')
                        + i.data(Qt::BackgroundRole).value<QBrush>().color().name();
            }
        return cells.join(QLatin1Char(';'));
    }
    return QString();
}

// What the page shows, widget by widget, in the order of its children.
QStringList shownValues(const QWidget* page)
{
    QStringList values;
    for (const QWidget* w : page->findChildren<QWidget*>())
        if (w->isVisible())
            if (const QString v = shownValue(w); !v.isNull())
                values << QStringLiteral("%1 %2: %3")
                              .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), v.left(200));
    return values;
}

// The first line where two views differ, or nothing.
QString firstDifference(const QStringList& before, const QStringList& now)
{
    if (before.size() != now.size())
        return QStringLiteral("%1 values shown, %2 before").arg(now.size()).arg(before.size());
    for (int i = 0; i < before.size(); ++i)
        if (before[i] != now[i])
            return QStringLiteral("now \"%1\", before \"%2\"").arg(now[i], before[i]);
    return QString();
}

void clickTab(QTabWidget* tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

// A controller holding a show unlike the program's in every byte it sends
// (its coupling tables empty, as random ones would not agree).
void fillController(SimController* s)
{
    QRandomGenerator rng(11);
    QByteArray& m = s->configMemory().bytes();
    for (int i = 0; i < m.size(); i += 4)
        qToLittleEndian<quint32>(rng.generate(), m.data() + i);
    put16(reinterpret_cast<u8*>(m.data()), img::dmxOutCount, 200);
    m.replace(int(img::couplingByGroup), 256, QByteArray(256, char(0xFF)));
}
} // namespace

class TestFailedRead : public QObject
{
    Q_OBJECT
private slots:
    void pageKeepsTheShow_data();
    void pageKeepsTheShow();
};

void TestFailedRead::pageKeepsTheShow_data()
{
    QTest::addColumn<int>("tab"); // main tab shown
    QTest::addColumn<int>("inner"); // its inner tab, -1 none
    QTest::addColumn<int>("block"); // the block that fails; -1 the controller dies, -2 reqRead64k refused
    QTest::addColumn<Fault>("fault");
    QTest::newRow("scenes, short transfer among the levels") << int(mtScenes) << -1 << 14 << Fault::ShortTransfer;
    QTest::newRow("scenes, controller gone among the levels") << int(mtScenes) << -1 << -1 << Fault::NoDone;
    QTest::newRow("scenes, checksum after the times") << int(mtScenes) << -1 << 36 << Fault::WrongChecksum;
    QTest::newRow("masks, last block never done") << int(mtMasks) << -1 << 38 << Fault::NoDone;
    QTest::newRow("DMX output settings, second run refused")
        << int(mtSettings) << int(stDmxOut) << -2 << Fault::Rejected;
    QTest::newRow("other settings, short transfer") << int(mtSettings) << int(stOther) << 9 << Fault::ShortTransfer;
}

void TestFailedRead::pageKeepsTheShow()
{
    QFETCH(int, tab);
    QFETCH(int, inner);
    QFETCH(int, block);
    QFETCH(Fault, fault);
    WindowBench b;
    zr733_controller_class* c = b.link.object();
    fillController(b.sim);
    // The program's show: a few scenes and masks set, times, settings.
    c->confData[img::sceneLevel(3, 5)] = 40;
    c->confData[img::maskLevel(2, 7)] = 9;
    c->sceneDesc[0] = QStringLiteral("Front wash");
    puti32(c->confData, img::latitude, 52);
    emit c->readFileFinished();
    c->takeBaseline();
    b.w->resize(1280, 900);
    b.w->show();
    b.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.w));
    clickTab(b.w->tabWidget_main, mtScenes);
    // The person's edit: channel 1 of scene 1 at 77.
    QSpinBox* level = b.w->sceneEditor->sliderBank->strips[0]->spinBox;
    level->setFocus();
    QTest::keyClick(level, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(level, QStringLiteral("77"));
    QTest::keyClick(level, Qt::Key_Return);
    QCOMPARE(c->confData[img::sceneLevel(0, 0)], u8(77));
    clickTab(b.w->tabWidget_main, tab);
    if (inner >= 0)
        clickTab(b.w->tabWidget_main->currentWidget()->findChild<QTabWidget*>(), inner);
    QWidget* page = b.w->tabWidget_main->currentWidget();
    // The show as a reload draws it (the row of the scene just set turns
    // green only then), as after an Open.
    b.w->refresh();
    const QStringList before = shownValues(page);
    const QByteArray image(reinterpret_cast<const char*>(c->confData), int(img::imageSize));

    if (block == -1)
        b.sim->faults().dieAfterRequests(30);
    else if (block == -2)
        b.sim->faults().refuse(reqRead64k);
    else
        b.sim->configMemory().failRead(block, fault);
    // Between blocks and as the progress window goes the window paints, as
    // it does behind the real one; with the failure's box up, what it shows.
    QStringList seen;
    FakeProgressWindow::last->betweenBlocks = [&] {
        b.w->repaint();
        if (const QString d = firstDifference(before, shownValues(page)); !d.isEmpty())
            seen << QStringLiteral("at progress %1: %2").arg(FakeProgressWindow::last->val).arg(d);
    };
    b.link.prompts.whileOpen = [&](const FakePrompt::Shown& box) {
        if (box.kind != QLatin1String("critical"))
            return;
        b.w->repaint();
        if (const QString d = firstDifference(before, shownValues(page)); !d.isEmpty())
            seen << QStringLiteral("with the box up: %1").arg(d);
    };
    b.link.prompts.clear();
    b.link.prompts.answers << int(QMessageBox::Discard);

    QTest::mouseClick(b.w->rightPanel->readConfButton, Qt::LeftButton);

    QCOMPARE(b.link.prompts.texts().last(), readFailed);
    // The read got as far as the row says before it stopped.
    const int served = int(b.sim->configMemory().served.size());
    if (block == -1)
        QVERIFY2(served > 8 && served < 20, qPrintable(QString::number(served)));
    QVERIFY(!c->isConnected());
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('\n'))));
    QVERIFY(std::memcmp(c->confData, image.constData(), img::imageSize) == 0);
    QCOMPARE(firstDifference(before, shownValues(page)), QString());
    QCOMPARE(c->confData[img::sceneLevel(0, 0)], u8(77));
}

QTEST_MAIN(TestFailedRead)
#include "tst_failed_read.moc"
