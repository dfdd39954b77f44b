#pragma once
// The edit the focused field of a window holds and has not finished: a
// spin box, a time edit, a line edit or a table's cell editor the user
// typed, stepped or clicked in since it took the focus or since its Enter.
// The window finishes it before it shows a page anew. GUI thread only.

#include <QObject>
#include <QPointer>

class QWidget;

class pending_edit : public QObject
{
    Q_OBJECT
public:
    // Watches the fields of `window`. Not a child of it: the window's owner
    // deletes it before the window's widgets go.
    explicit pending_edit(QWidget* window);

    // The focus leaves the field and comes back (to a cell editor's table
    // when the editor closed), so that the field finishes as on any
    // focus-out: a spin box or time edit takes its text, it and a line edit
    // report their editing finished, a cell editor is committed by its
    // delegate and closed. Nothing happens without a pending edit, or while
    // one is being finished (the finish may ask a question, or have a page
    // shown anew).
    void finish();
    // The configuration under the field was replaced: what was typed over
    // the one before is not finished into it.
    void drop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved(QWidget* now);

    QWidget* window;
    QPointer<QWidget> field; // the window's focused field, if any
    bool edited = false;
    bool finishing = false;
};
