// The program editor page: extra entries, the top program numbers that
// start another program at one of its steps.

#include "aprogram_settings_widget.h"

#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace {

// A source above 512 marks a free slot.
bool isFree(const extra_entry* e) { return !e || e->source > 512; }

} // namespace

// Brings the entries tab in line with the controller's list. Rows are only added or removed until
// the counts match; every row's three texts are then written anew, so it does not matter which row
// was inserted or dropped.
void aprogram_settings_widget::refreshEntries()
{
    const QList<extra_entry*>& entries = zr733_controller->extraEntries;
    const int n = int(entries.size());
    // Rows come and go at the top: the list's end stands for program 512.
    while (entriesModel->rowCount() < n)
        entriesModel->insertRow(0);
    while (entriesModel->rowCount() > n)
        entriesModel->removeRow(0);
    const QString none = QStringLiteral("---");
    for (int j = 0; j < n; ++j) {
        const extra_entry* e = entries.at(j);
        // A null entry reads as 0xFFFF and so falls through to "Not defined", just like a slot
        // marked free.
        const int src = e ? e->source : 0xFFFF;
        const int from = e ? e->from : 0xFFFF;
        QString start = tr("Not defined");
        QString step = none;
        QString as = none;
        if (src <= 511) {
            start = QStringLiteral("Program %1").arg(src + 1);
            const int length = zr733_controller->programList.stepCount(src);
            // The start step is 0-based and may not be 0, so a program needs at least two steps to
            // be entered in its middle. A negative count ends here too.
            if (length < 2) {
                step = tr("Program too short");
            } else if (from >= 1 && from <= length - 1) {
                // With five steps, from may be 1 to 4, shown as "Step 2" to "Step 5". The program
                // number in the third column appears only for such a usable entry: row 0 is
                // program 512, row 2 is program 510.
                step = QStringLiteral("Step %1").arg(from + 1);
                as = QStringLiteral("%1").arg(512 - j);
            } else {
                step = tr("Invalid step");
            }
        }
        entriesModel->setData(entriesModel->index(j, 0), start);
        entriesModel->setData(entriesModel->index(j, 1), step);
        entriesModel->setData(entriesModel->index(j, 2), as);
    }
    const int row = entriesView->currentIndex().row();
    const extra_entry* current = row >= 0 && row < n ? entries.at(row) : nullptr;
    programDescEdit->setText(
        current && current->source <= 511 ? zr733_controller->programDesc[current->source] : QString());
}

// Fills the first free slot if there is one; otherwise the list grows by one, which takes the
// highest remaining number away from the ordinary programs.
void aprogram_settings_widget::addEntry()
{
    QList<extra_entry*>& entries = zr733_controller->extraEntries;
    int j = 0;
    while (j < entries.size() && !isFree(entries.at(j)))
        ++j;
    if (j == entries.size()) {
        // With three entries present j is 3, so program 508 is taken, shown to the user as No.
        // 509. At 512 entries the result is -1 and nothing is left to take.
        const int program = 511 - j; // 0-based
        if (program < 0)
            return;
        if (zr733_controller->programList.stepCount(program) > 0) {
            const int answer = prompt().choice(Prompt::Question, runHooks().dialogParent(), tr("Program exists!"),
                tr("Do you want to overwrite program No. %1?").arg(program + 1), { tr("No"), tr("Yes, I do!") }, 0, -1);
            if (answer != 1)
                return;
        }
        // programCount still holds the old number of rows here, since it is recomputed only by the
        // refresh at the end; the check for the last row relies on that.
        entries.append(new extra_entry);
        // The program list is about to lose its last row.
        if (programTable && programTable->currentRow() == programCount - 1)
            programTable->setCurrentCell(programCount - 2, 0);
    }
    // A free slot may be a null pointer as well as a marked entry, so the object has to exist
    // before it is assigned. The last value is the slot's own 0-based program number: slot 2 gives
    // 509.
    if (!entries[j])
        entries[j] = new extra_entry;
    *entries[j] = extra_entry(0, 1, u16(511 - j));
    refresh();
}

// Only the last entry really leaves the list and gives its program number back. Of three entries,
// deleting row 1 just marks it free, and row 2 stays program 510.
void aprogram_settings_widget::delEntry()
{
    QList<extra_entry*>& entries = zr733_controller->extraEntries;
    const int row = entriesView->currentIndex().row();
    if (row < 0 || row >= entries.size())
        return;
    if (row == entries.size() - 1) {
        // The list holds plain pointers, so the entry taken off must be deleted here.
        delete entries.takeLast();
    } else if (entries[row]) {
        // The entries after it keep their program numbers.
        entries[row]->source = 0xFFFF;
    }
    refresh();
}

void aprogram_settings_widget::clrEntries()
{
    // This frees the objects but leaves their pointers in the list, so the clear has to follow
    // before refresh reads the entries again.
    qDeleteAll(zr733_controller->extraEntries);
    zr733_controller->extraEntries.clear();
    refresh();
}

void aprogram_settings_widget::showEntryDesc(const QModelIndex& current, const QModelIndex&)
{
    const int row = current.row();
    const QList<extra_entry*>& entries = zr733_controller->extraEntries;
    // With no current row the description field keeps its text; a row holding a free slot empties
    // it.
    if (row < 0)
        return;
    const extra_entry* e = row < entries.size() ? entries.at(row) : nullptr;
    programDescEdit->setText(e && e->source <= 511 ? zr733_controller->programDesc[e->source] : QString());
}

// Takes the program number as shown, 1 to 512; any other number empties the field.
void aprogram_settings_widget::showEntryDesc(int program)
{
    programDescEdit->setText(
        program >= 1 && program <= 512 ? zr733_controller->programDesc[size_t(program - 1)] : QString());
}

void aprogram_settings_widget::entriesTabEnable(bool on)
{
    const int at = editorTabs->indexOf(entriesPage);
    if (!on) {
        // Removing a tab does not delete its page, so entriesPage can be inserted again later.
        // When the tab is already out, at is -1 and nothing happens.
        if (at == tabEntries)
            editorTabs->removeTab(tabEntries);
        return;
    }
    // The page goes in only when it is absent, so enabling twice is harmless.
    if (at < 0)
        editorTabs->insertTab(tabEntries, entriesPage, tr("Extra Entries"));
}
