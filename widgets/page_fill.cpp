#include "page_fill.h"

#include <QWidget>

namespace {
int depth = 0;
} // namespace

deferred_page_fill::deferred_page_fill() { ++depth; }

deferred_page_fill::~deferred_page_fill() { --depth; }

bool deferred_page_fill::active() { return depth > 0; }

void showNewChildren(QWidget* page)
{
    if (!page->isVisible())
        return;
    for (QObject* child : page->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && w->isHidden() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
    }
}
