#pragma once
// The way the checks of shown texts go through the program's windows: where
// a widget sits, every tab page brought forward in turn, and the dialogs of
// the shell and of the visualisation window, each shown to a `look` that
// checks it. Shared by the test of texts whole and of texts translated.

#include "app/clearconf_dialog.h"
#include "app/timerescale_dlg.h"
#include "link/protocol/reconnect_dialog.h"
#include "tests/visual/project_text.h"
#include "visual/dialogs/ctrl_effects.h"
#include "visual/dialogs/dmx_reloc_class.h"
#include "visual/dialogs/modi_fxt_class.h"
#include "visual/dialogs/modi_grp_class.h"
#include "visual/dialogs/sc_no_dlg.h"
#include "visual/window/zr_vgraph_class.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <QTabWidget>
#include <QtTest>

#include <functional>

using WindowLook = std::function<void(QWidget*)>;

// Where a widget sits: the names of its named ancestors up to its window,
// then its own name (or class).
inline QString pathOf(const QObject* o)
{
    QStringList parts;
    const QString own = o->objectName();
    parts << (own.isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : own);
    while (!(o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow()) && (o = o->parent())) {
        const QString name = o->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            parts.prepend(name);
    }
    return parts.join(QLatin1Char('/'));
}

// Shows every page of every tab widget under `top`, each made, and lets
// `check` look at the window at each.
template <class Check> void visitTabs(QWidget* top, Check& check, QSet<QTabWidget*>& done)
{
    check.widgetTree(top->window());
    for (QTabWidget* tabs : top->findChildren<QTabWidget*>()) {
        if (done.contains(tabs) || !tabs->isVisible())
            continue;
        done.insert(tabs);
        const int start = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            visitTabs(tabs->widget(i), check, done);
        }
        tabs->setCurrentIndex(start);
        QCoreApplication::processEvents();
    }
}

// The main window's own dialogs: clearing, time rescaling, reconnecting.
inline void showShellDialogs(const WindowLook& look)
{
    {
        clearConf_dialog d(nullptr);
        look(&d);
    }
    {
        timeRescaleDlg d(nullptr);
        look(&d);
    }
    {
        QList<QString> serials { QStringLiteral("ZR733-0001"), QStringLiteral("ZR733-0002") };
        reconnectDialog d(&serials, nullptr);
        look(&d);
    }
}

// The visualisation window's dialogs, over its project's first fixture.
inline void showVisualDialogs(zrVGraph_class& window, const WindowLook& look)
{
    window.contextFixture = fixtureNr(*vis_project, 1);
    QVERIFY(window.contextFixture);
    {
        ModiFxt_class d(&window);
        look(&d);
        dmxReloc_class r(&d);
        look(&r);
    }
    {
        ModiGrp_class d(window.contextFixture, &window);
        look(&d);
    }
    {
        scNoDlg d(1, &window);
        look(&d);
    }
    {
        ctrlEffects d(window.contextFixture, &window);
        look(&d);
    }
}
