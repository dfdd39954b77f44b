#pragma once
// What a scroll area shows of its form, and where Tab comes from, for the
// tests that check the main window's form on a screen shorter than it.

#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QWidget>

// The part of `w` that its parents leave to be seen, in the coordinates of
// the viewport of `view`, whose form holds it.
inline QRect shownPart(const QWidget* w, const QScrollArea* view)
{
    const QWidget* form = view->widget();
    QRect part(w->mapTo(form, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p != form; p = p->parentWidget())
        part &= QRect(p->mapTo(form, QPoint(0, 0)), p->size());
    return part.translated(form->pos());
}

inline bool wholeInView(const QWidget* w, const QScrollArea* view)
{
    return view->viewport()->rect().contains(shownPart(w, view));
}

// Scrolls the form of `view` down as far as shows the top `lines` lines of
// `w` at the view's bottom edge, and no more (a window manager's title bar
// takes the rest); returns the part of `w` that shows, in the coordinates of
// the viewport.
inline QRect showTopLines(const QWidget* w, QScrollArea* view, int lines)
{
    const QRect inForm = shownPart(w, view).translated(-view->widget()->pos());
    view->verticalScrollBar()->setValue(inForm.top() + lines - view->viewport()->height());
    return shownPart(w, view) & view->viewport()->rect();
}

inline QString rectText(const QRect& r)
{
    return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The widget before `field` in the window's focus chain that Tab reaches.
inline QWidget* tabbedFrom(QWidget* field)
{
    for (QWidget* w = field->previousInFocusChain(); w && w != field; w = w->previousInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() && w->window() == field->window())
            return w;
    return nullptr;
}
