#pragma once
// The item delegate of the delays list: the "Delay Time" cell of a delay
// that belongs to no sequence opens the pop-up time editor beside the main
// window; every other cell opens nothing. GUI thread only.

#include <QItemDelegate>

class aevents_dlyd_delegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit aevents_dlyd_delegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // The pop-up stays where it was put, whatever the view does with the cell.
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static constexpr int timeColumn = 1;

private:
    // The pop-up's place: beside the main window (or the window of the view).
    void placePopup(QWidget* editor) const;
};
