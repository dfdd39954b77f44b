#pragma once
// The step table of the program editor: one row per step of the shown
// program, rendered from the program model with the running program time,
// and the step operations (insert, delete, copy, paste, numbering). It keeps
// no step data of its own. GUI thread only.

#include "model/step_clip.h"

#include <QList>
#include <QTableView>
#include <vector>

class QStandardItemModel;
class aprogram_conf_delegate;
class aprogram_settings_widget;

class aprogram_conf_widget : public QTableView
{
    Q_OBJECT
public:
    aprogram_conf_widget(aprogram_settings_widget* editor, QWidget* parent);
    ~aprogram_conf_widget() override;

    enum Column { colScene, colRise, colLast, colFall, colProgramTime, colEvent, columnCount };

    void setProgram(int program);
    void setRunMode(int recurrences);
    void setStepRows(int count);
    // Before the rows or the program change under an open cell editor: it
    // commits into the step it was opened for and closes.
    void finishEditing();
    // Column widths for the table's font: the duration column twice the
    // program time's, no header cut.
    void fitColumns();

    // "hh:mm:ss.zzz" cut to tenths of a second.
    static QString timeText(const QTime& t);

    int programModeRepeat = 1; // recurrences of the shown program, 0 endless
    int programNumber = 0; // 0-based
    QList<step_clip> stepClipboard;
    QStandardItemModel* stepModel = nullptr;
    aprogram_conf_delegate* delegate = nullptr;
    aprogram_settings_widget* editor = nullptr;

signals:
    void changeStepNumber(int count);

public slots:
    void refresh();
    void refresh(int);
    void refresh(QWidget* closedEditor);
    void stopEditing(QWidget* ed);
    void indexChanged(const QModelIndex& current, const QModelIndex& previous);
    void insertStep();
    void deleteStep();
    void copyStep();
    void pasteStep();
    void fillSteps();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Another page or tab shown: the open editor is finished.
    void hideEvent(QHideEvent* event) override;

private:
    bool rowSelected(int row) const;
    void resyncRows();
    // What the rows show: the program, its run mode, the row and step
    // counts and every step's values.
    std::vector<int> shownState() const;
    // A modal box inside a refresh must not start another one.
    bool refreshing = false;
    // The state the rows were last written from; empty once the model was
    // changed by anything else (an editor, a change of the row count).
    std::vector<int> written;
};
