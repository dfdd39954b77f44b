#include "open_cell_editor.h"

#include <QAbstractItemDelegate>

void open_cell_editor::finish(QAbstractItemDelegate* delegate, bool commit)
{
    const QPointer<QWidget> editor = widget();
    current = nullptr;
    if (!editor || !delegate)
        return;
    if (commit)
        emit delegate->commitData(editor.data());
    // A commit whose rules asked a question ran the event loop: the editor
    // may be gone by now.
    if (editor)
        emit delegate->closeEditor(editor.data(), QAbstractItemDelegate::NoHint);
}
