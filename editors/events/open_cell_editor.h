#pragma once
// The one cell editor a table has open, remembered by its delegate, so that
// the table can finish it into the row it was opened for before the rows
// under it change (another event, program or sequence shown, the page
// hidden). GUI thread only.

#include <QPointer>
#include <QWidget>

class QAbstractItemDelegate;

class open_cell_editor
{
public:
    void opened(QWidget* editor) { current = editor; }
    // The editor while the view shows it; a closed one is hidden before it
    // is deleted.
    QWidget* widget() const { return current && !current->isHidden() ? current.data() : nullptr; }

    // Through the delegate's own signals, as Enter (commit) or Escape
    // (cancel) would: the view writes the editor's value into its row, then
    // closes it. Nothing happens when no editor is open.
    void finish(QAbstractItemDelegate* delegate, bool commit);

private:
    QPointer<QWidget> current;
};
