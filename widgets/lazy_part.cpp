/*
 * Shows children added late to a visible host; a hidden host is left alone.
 */
#include "lazy_part.h"

void showNewChildren(QWidget* host)
{
    if (!host->isVisible())
        return;
    for (QObject* child : host->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && w->isHidden() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
    }
}
