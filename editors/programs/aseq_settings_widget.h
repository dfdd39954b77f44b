#pragma once
// The sequences page: the 128 sequences of delays, the steps of the one
// chosen with their times, the number of steps, inserting, deleting and
// finishing steps, the actions of the chosen step's start event and the
// sequence's description. GUI thread only.

#include <QModelIndex>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class aevents_conf_widget;
class aseq_conf_widget;

class aseq_settings_widget : public QWidget
{
    Q_OBJECT
public:
    explicit aseq_settings_widget(QWidget* parent);
    ~aseq_settings_widget() override;

    int currentSequence = 0;
    QTableWidget* sequenceList;
    QLabel* titleLabel;
    aseq_conf_widget* stepTable;
    QLabel* stepCountLabel;
    QSpinBox* stepCountBox;
    QPushButton* insertButton;
    QPushButton* deleteButton;
    QPushButton* finishButton;
    aevents_conf_widget* actionPane;
    QLabel* descLabel;
    QLineEdit* descEdit;

public slots:
    // Reloads the page from the configuration.
    void refresh();
    // Makes the sequence of `row` current (the other arguments are the list's).
    void seqNumberChange(int row, int column, int previousRow, int previousColumn);
    // The pane follows the chosen step's start event.
    void stepRowChange(const QModelIndex& current, const QModelIndex& previous = QModelIndex());
    // The user committed a number of steps.
    void stepCountChange(int count);
    // The step table reports the chain's length.
    void stepCountChanged(int count);
    // The list's texts and colours.
    void tableSeqRefresh();
    // The description edit's text stored as typed.
    void disableDescEdition();

private:
    // The list text of sequence s.
    QString listText(int s) const;
};
