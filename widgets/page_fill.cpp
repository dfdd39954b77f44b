#include "page_fill.h"

#include <QImage>
#include <QStackedWidget>
#include <QWidget>
#include <vector>

bool preShowPage(QWidget* page)
{
    // The page and the hidden pages it lies on, innermost first.
    std::vector<QWidget*> hidden;
    for (QWidget* w = page; w && !w->isVisible(); w = w->parentWidget()) {
        if (w->isWindow())
            return false;
        if (w->isHidden())
            hidden.push_back(w);
    }
    if (hidden.empty())
        return false;
    QWidget* outer = hidden.back();
    if (!outer->parentWidget() || !outer->parentWidget()->isVisible())
        return false;
    // Updates off: neither the showing nor the hiding asks for a paint.
    const bool updates = outer->updatesEnabled();
    outer->setUpdatesEnabled(false);
    for (auto w = hidden.rbegin(); w != hidden.rend(); ++w) {
        // A page of a stack that is not its current one keeps the size it
        // was made with until a switch to it: laid out at that size, it
        // would be laid out again at the switch. It is given the place of
        // the page shown, which the stack gives it then.
        auto* stack = qobject_cast<QStackedWidget*>((*w)->parentWidget());
        if (QWidget* current = stack ? stack->currentWidget() : nullptr; current && current != *w)
            (*w)->setGeometry(current->geometry());
        (*w)->show();
    }
    for (QWidget* w : hidden)
        w->hide();
    outer->setUpdatesEnabled(updates);
    return true;
}

bool paintPageUnseen(QWidget* page)
{
    if (page->isVisible() || !page->window()->isVisible() || page->size().isEmpty())
        return false;
    const qreal ratio = page->devicePixelRatioF();
    QImage image(page->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    page->render(&image);
    return true;
}
