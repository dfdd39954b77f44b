#pragma once
// The visualisation window's design mode as a person reaches it from the
// shown main window: the corpus's fixtures library (Acme / Par basic and
// "Wide", Beta / Fountain) named on the Visual Project page and read,
// "Design mode", and fixtures added from the canvas menu with the fixture
// dialog.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "tests/support/fake_prompt.h"
#include "visual/dialogs/modi_fxt_class.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/vis_canvas.h"
#include "visual/window/zr_vgraph_class.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace design_window {

inline QString corpusLibrary()
{
    return qEnvironmentVariable("ZR_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/visual_project/library.fxl");
}

inline zrVGraph_class* openWindow() { return qobject_cast<zrVGraph_class*>(vis_project->visWindow.data()); }

inline void choose(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    QVERIFY2(i > 0, qPrintable(text));
    box->setCurrentIndex(i);
}

// The main window shown on its Visual Project page, the corpus library read
// and the design window opened and active.
inline zrVGraph_class* open(gui_class* w)
{
    w->tabWidget_main->setCurrentIndex(mtVisual);
    w->resize(1200, 700);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        qWarning("the main window was not shown");
    if (!QFileInfo::exists(corpusLibrary()))
        qWarning("the corpus's library is missing: is ZR_SOURCE_DIR set?");
    w->libraryFileEdit->setText(corpusLibrary());
    QTest::mouseClick(w->libraryReadButton, Qt::LeftButton);
    QTest::mouseClick(w->designModeButton, Qt::LeftButton);
    zrVGraph_class* window = openWindow();
    if (!window)
        return nullptr;
    if (!QTest::qWaitForWindowExposed(window))
        qWarning("the visualisation window was not shown");
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
        qWarning("the visualisation window did not become active");
    return window;
}

// The right button pressed on the canvas, as it chooses the place and the
// fixture the menus act on; the menu itself is not left open.
inline void rightPress(const QPoint& canvasPoint)
{
    QTest::mousePress(openWindow()->canvas, Qt::RightButton, Qt::NoModifier, canvasPoint);
    openWindow()->canvasMenu->hide();
    openWindow()->fixtureMenu->hide();
}

// "Add fixture" at the canvas point, the dialog given provider, model and
// variant (none: left on "<choose one>") and the first channel, then OK or
// Cancel. The fixture added, or null.
inline lightEffect* addFixture(
    FakePrompt& fake, const QPoint& at, const QString& model, const QString& variant, int dmx, bool ok)
{
    rightPress(at);
    fake.onExec = [&](QDialog* d) {
        auto* f = qobject_cast<ModiFxt_class*>(d);
        if (!f)
            return;
        if (!model.isEmpty()) {
            choose(f->cbProvider, model == QLatin1String("Fountain") ? QStringLiteral("Beta") : QStringLiteral("Acme"));
            choose(f->cbModel, model);
            if (!variant.isEmpty() && f->cbVariant->currentText() != variant)
                choose(f->cbVariant, variant);
        }
        f->sbDmx->setValue(dmx);
        QTest::mouseClick(ok ? f->okButton : f->cancelButton, Qt::LeftButton);
    };
    const qsizetype before = vis_project->fixtures.size();
    openWindow()->actAddFixture->trigger();
    fake.onExec = nullptr;
    return vis_project->fixtures.size() > before ? vis_project->fixtures.last() : nullptr;
}

} // namespace design_window
