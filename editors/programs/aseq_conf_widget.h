#pragma once
// The steps of the sequence shown on the sequences page: each step's delay
// time and the time since the sequence started, and a finish row. Every
// operation that changes the chain (more or fewer steps, insert, delete,
// finishing the previous step) goes through here. GUI thread only.

#include <QModelIndex>
#include <QTableView>

class QStandardItemModel;
class aevents_conf_widget;
class aseq_conf_delegate;
class aseq_settings_widget;

class aseq_conf_widget : public QTableView
{
    Q_OBJECT
public:
    aseq_conf_widget(QWidget* parent, aevents_conf_widget* pane, aseq_settings_widget* page);

    enum Column { colStep, colDelayTime, colGlobalTime, columnCount };

    // The sequence shown, its step count announced and its rows counted.
    void setSequence(int s);
    // The steps of the shown sequence.
    int stepCount() const;

    // "h:mm:ss:zzz" of a time in tenths; empty for 24 hours or more.
    static QString stepTimeText(unsigned tenths);

    int currentSequence = 0;
    QStandardItemModel* stepModel;
    aseq_conf_delegate* delegate;

signals:
    // The chain's length after an operation changed it.
    void changeStepNumber(int count);
    // "Finish prev. step" added actions: the page reloads.
    void refreshEvents();

public slots:
    // Every row's texts from the model.
    void refresh();
    void refresh(QWidget* closedEditor);
    // The chain lengthened or shortened at its end to `target` steps.
    void setRows(int target);
    // Another sequence shown, nothing selected.
    void load(int s);
    void insertStep();
    void deleteStep();
    void cleanPrevStep();

protected:
    // Another page or tab shown: the open editor is finished.
    void hideEvent(QHideEvent* event) override;

private:
    // Before the chain or the sequence changes under an open editor: it
    // commits into the delay it was opened for and closes.
    void finishEditing();
    // The current row when it is a step (not the finish row); -1 otherwise.
    int currentStepRow() const;
    void pointPane(int event);
    void recountRows();
    void tooManyDelays();

    aevents_conf_widget* pane;
    aseq_settings_widget* page;
};
