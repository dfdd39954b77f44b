/*
 * Builds the sequences page and keeps its list, step table, action pane and description field on
 * one current sequence. Choosing a list row loads the step table and then runs refresh, which
 * rewrites every part; choosing a step points the action pane at that step's event. Step counts
 * travel both ways: the spin box changes the chain, and a chain changed in the table is shown in
 * the box without being sent back. Pending description text has to be stored before
 * currentSequence moves or the field is written over.
 */
#include "aseq_settings_widget.h"
#include "widgets/page_teardown.h"

#include "aseq_conf_widget.h"
#include "editors/events/action_vocabulary.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/events/event_row_colours.h"
#include "model/zr733_controller_class.h"
#include "sequence_steps.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

aseq_settings_widget::aseq_settings_widget(QWidget* parent)
    : QWidget(parent)
{
    const QFont shell(QStringLiteral("MS Shell Dlg"), 10);
    const QFont narrow(QStringLiteral("Arial Narrow"), 10);

    sequenceList = new QTableWidget(img::sequenceCount, 1, this);
    sequenceList->setGeometry(10, 10, 180, 570);
    sequenceList->setFont(shell);
    sequenceList->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Sequences")));
    sequenceList->setColumnWidth(0, 115);
    sequenceList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sequenceList->setSelectionMode(QAbstractItemView::SingleSelection);
    sequenceList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Every row gets its item now, because tableSeqRefresh uses the items without checking for
    // null.
    for (int s = 0; s < img::sequenceCount; ++s)
        sequenceList->setItem(s, 0, new QTableWidgetItem);
    // Done before the signals are connected, so seqNumberChange does not run while the rest of the
    // page is still unbuilt.
    sequenceList->selectRow(0);

    titleLabel = new QLabel(tr("Sequence No. %1").arg(1), this);
    titleLabel->setGeometry(205, 8, 250, 20);
    // Created ahead of the step table, which is handed the pane in its constructor.
    actionPane = new aevents_conf_widget(pane_kind::sequences, this);
    actionPane->setGeometry(205, 310, 610, 270);
    // The actions in the narrow font of the events pages' action tables,
    // not bold like the rest of this page: so every type and operation word
    // stands whole in its column here too.
    actionPane->table->setFont(QFont(QStringLiteral("Arial Narrow"), 10, QFont::Normal, false));
    stepTable = new aseq_conf_widget(this, actionPane, this);
    stepTable->setGeometry(205, 30, 482, 235);

    stepCountLabel = new QLabel(tr("Number of steps in sequence:"), this);
    stepCountLabel->setGeometry(205, 275, 230, 24);
    stepCountBox = new QSpinBox(this);
    stepCountBox->setGeometry(440, 275, 70, 24);
    stepCountBox->setRange(0, img::delayCount);
    // Typing 12 must not report 1 on the way, since that would cut the chain to a single step.
    stepCountBox->setKeyboardTracking(false);

    insertButton = new QPushButton(tr("Insert"), this);
    insertButton->setGeometry(705, 40, 100, 30);
    insertButton->setFont(shell);
    deleteButton = new QPushButton(tr("Delete"), this);
    deleteButton->setGeometry(705, 80, 100, 30);
    deleteButton->setFont(shell);
    finishButton = new QPushButton(tr("Finish\nprev. step"), this);
    finishButton->setGeometry(705, 150, 100, 46);
    finishButton->setFont(shell);

    descLabel = new QLabel(tr("Seq. description:"), this);
    descLabel->setGeometry(10, 590, 180, 22);
    descLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    descEdit = new QLineEdit(this);
    descEdit->setGeometry(205, 590, 610, 22);
    descEdit->setFont(narrow);
    descEdit->setMaxLength(100);

    connect(sequenceList, &QTableWidget::currentCellChanged, this, &aseq_settings_widget::seqNumberChange);
    connect(stepCountBox, &QSpinBox::valueChanged, this, &aseq_settings_widget::stepCountChange);
    connect(insertButton, &QPushButton::clicked, stepTable, &aseq_conf_widget::insertStep);
    connect(deleteButton, &QPushButton::clicked, stepTable, &aseq_conf_widget::deleteStep);
    connect(finishButton, &QPushButton::clicked, stepTable, &aseq_conf_widget::cleanPrevStep);
    // Tied to the selection model the step table has now; giving that table another model would
    // replace it and lose this connection.
    connect(stepTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &aseq_settings_widget::stepRowChange);
    connect(descEdit, &QLineEdit::editingFinished, this, &aseq_settings_widget::disableDescEdition);
    connect(stepTable, &aseq_conf_widget::changeStepNumber, this, &aseq_settings_widget::stepCountChanged);
    connect(stepTable, &aseq_conf_widget::refreshEvents, this, &aseq_settings_widget::refresh);
    // Comes last because it touches every widget made above.
    refresh();
}
// Runs while the child widgets still exist; QWidget's own destructor deletes them afterwards.
aseq_settings_widget::~aseq_settings_widget() { silenceForTeardown(this); }

QString aseq_settings_widget::listText(int s) const
{
    // Sequence descriptions share eventDesc with other events and start at evSequence, so sequence
    // No. 1 is found at evSequence itself.
    const QString& d = zr733_controller->eventDesc[size_t(evSequence + s)];
    return d.isEmpty() ? tr("no description") : d;
}

void aseq_settings_widget::tableSeqRefresh()
{
    const QBrush base = plainBrush();
    for (int s = 0; s < img::sequenceCount; ++s) {
        QTableWidgetItem* cell = sequenceList->item(s, 0);
        cell->setText(listText(s));
        cell->setBackground(zr733_controller->sequenceDelays[size_t(s)].isEmpty() ? base : inUseBrush());
    }
}

void aseq_settings_widget::refresh()
{
    // Typing still pending in the description is stored before the field
    // is written over.
    disableDescEdition();
    titleLabel->setText(tr("Sequence No. %1").arg(currentSequence + 1));
    tableSeqRefresh();
    // Comes back through changeStepNumber to set the spin box, and leaves the pane without an
    // event; the current row's event is therefore put back further down.
    stepTable->setSequence(currentSequence);
    actionPane->refresh();
    // QLineEdit clears its modified flag on setText, so a text loaded here is not taken for typing
    // later.
    descEdit->setText(zr733_controller->eventDesc[size_t(evSequence + currentSequence)]);
    const QModelIndex current = stepTable->currentIndex();
    if (current.isValid())
        stepRowChange(current);
    else
        actionPane->setEvent(sequence_steps::noEvent);
    stepTable->refresh();
}

void aseq_settings_widget::seqNumberChange(int row, int column, int, int)
{
    if (row < 0 || row >= img::sequenceCount)
        return;
    // Typing still pending belongs to the sequence it was typed for.
    disableDescEdition();
    currentSequence = row;
    // When the call did not come from the list, this moves the list along. The nested call it
    // triggers finds the rows equal and goes no deeper.
    if (sequenceList->currentRow() != row)
        sequenceList->setCurrentCell(row, column);
    QItemSelectionModel* selection = stepTable->selectionModel();
    // Keeps the pane from following row changes while the rows are being swapped for another
    // sequence's; refresh sets it once at the end.
    disconnect(selection, &QItemSelectionModel::currentRowChanged, this, &aseq_settings_widget::stepRowChange);
    stepTable->load(row);
    // Not blocked, so a differing count passes through stepCountChange to setRows, but with the
    // new chain's own length as the target.
    stepCountBox->setValue(stepTable->stepCount());
    connect(selection, &QItemSelectionModel::currentRowChanged, this, &aseq_settings_widget::stepRowChange,
        Qt::UniqueConnection);
    // Also needed to move the step table's delegate to the new sequence, which load leaves alone.
    refresh();
}

void aseq_settings_widget::stepRowChange(const QModelIndex& current, const QModelIndex&)
{
    // An invalid index, or a row for which rowEvent returns a negative number, shows no event.
    const int event
        = current.isValid() ? sequence_steps(*zr733_controller, currentSequence).rowEvent(current.row()) : -1;
    actionPane->setEvent(event < 0 ? sequence_steps::noEvent : event);
}

void aseq_settings_widget::stepCountChange(int count)
{
    stepTable->setRows(count);
    // The sequence may have just become empty or come into use, which changes its background in
    // the list.
    tableSeqRefresh();
}

// Runs in the middle of the step table's insert, delete and setSequence. An unblocked setValue
// would call setRows from inside them.
void aseq_settings_widget::stepCountChanged(int count)
{
    // Shown without being taken as the user's new count.
    const QSignalBlocker quiet(stepCountBox);
    stepCountBox->setValue(count);
}

// Stores what the user typed, on Enter or focus-out and before anything
// writes the field over. editingFinished also comes with a mere change of
// focus: only text the user changed is stored, so an untouched field keeps
// a description longer than the field takes.
void aseq_settings_widget::disableDescEdition()
{
    if (!descEdit->isModified())
        return;
    // Cleared before storing, so a second call, such as the focus-out after Enter, finds nothing
    // left to store.
    descEdit->setModified(false);
    const QString text = descEdit->text();
    // Relies on currentSequence still being the one typed for, which is why seqNumberChange calls
    // this before changing it.
    zr733_controller->eventDesc[size_t(evSequence + currentSequence)] = text;
    if (QTableWidgetItem* cell = sequenceList->item(currentSequence, 0))
        cell->setText(listText(currentSequence));
}
