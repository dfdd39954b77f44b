#pragma once
// What a monitoring window must leave a person of the main window and of
// the monitoring windows open before it, read from the shown windows in
// global coordinates: the operation panel, and each window's title bar and
// "Stop monitoring". GUI thread.

#include "app/gui_class.h"
#include "form_view.h"
#include "link/monitor/pokaz.h"
#include "link/panel/right_panel_widget.h"

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>

// Where the operation panel of `w` shows on the screen, wherever the form
// is scrolled to: a window opened over any of that hides some of it from
// the person.
inline QRect panelShown(gui_class* w)
{
    QScrollBar* bar = w->scrollArea->verticalScrollBar();
    const int was = bar->value();
    const auto global = [](const QWidget* part) { return QRect(part->mapToGlobal(QPoint(0, 0)), part->size()); };
    QRect shown;
    for (const int value : { bar->minimum(), bar->maximum() }) {
        bar->setValue(value);
        shown |= global(w->rightPanel) & global(w->scrollArea->viewport());
    }
    bar->setValue(was);
    return shown;
}

// Empty when a good part of each window's top (its title bar and "Stop
// monitoring"), a quarter at least, stays in sight under the windows of
// `opened` that came after it, for a click and a drag; otherwise which one
// is covered. Four windows on a 720-line screen have no place that leaves
// every top whole and the main window's menus and page tabs as well.
inline QString topsCovered(const QList<QPointer<pokaz>>& opened)
{
    for (int i = 0; i < opened.size(); ++i) {
        if (!opened[i])
            return QStringLiteral("a window closed");
        const QRect frame = opened[i]->frameGeometry();
        const QPushButton* stop = opened[i]->pbStop;
        const QRect top(frame.topLeft(), QPoint(frame.right(), stop->mapToGlobal(QPoint(0, stop->height() - 1)).y()));
        QRegion inSight(top);
        for (int j = i + 1; j < opened.size(); ++j)
            if (opened[j])
                inSight -= opened[j]->frameGeometry();
        qint64 shown = 0;
        for (const QRect& r : inSight)
            shown += qint64(r.width()) * r.height();
        if (4 * shown < qint64(top.width()) * top.height()) {
            QString after;
            for (int j = i + 1; j < opened.size(); ++j)
                if (opened[j])
                    after += QLatin1Char(' ') + opened[j]->windowTitle() + QLatin1Char(' ')
                        + rectText(opened[j]->frameGeometry());
            return QStringLiteral("the top of ") + opened[i]->windowTitle() + QLatin1Char(' ') + rectText(top)
                + QStringLiteral(" covered by the windows opened after it:") + after;
        }
    }
    return QString();
}
