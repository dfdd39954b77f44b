/*
 * Shows the descriptions of one category at a time in a two-column table, a generated label beside
 * the stored text. The category's number is the index into the combo box, the label formats and
 * the description ranges, so all three must keep the same order. Choosing a category points the
 * table at that range and then fills it again. The ranges point into the controller object's own
 * arrays, which must therefore stay in place while the page is in use.
 */
#include "asettings_descs_widget.h"

#include "showdesc_class.h"
#include "widgets/text_room.h"

#include "model/zr733_controller_class.h"

#include <QComboBox>
#include <QLabel>

namespace {

// The order is binding: the combo titles, the ranges and the row formats in the constructor are
// listed in this sequence, and a new category needs its entry at the same place in each.
enum Category {
    catStates,
    catPanels,
    catInputs,
    catRcuInputs,
    catScenes,
    catMasks,
    catPrograms,
    catTimers,
    catDelays,
    catSequences,
    catDmxIn,
    catDmxOut,
    catInternal,
    catInputEvents,
    catKeyEvents,
};

} // namespace

asettings_descs_widget::asettings_descs_widget(QWidget* parent)
    : QWidget(parent)
{
    labelFormats = QStringList {
        tr("States"),
        tr("Panels"),
        tr("Inputs"),
        tr("RCU inputs"),
        tr("Scenes"),
        tr("Masks"),
        tr("Programs"),
        tr("Timers"),
        tr("Delays ( Events: delay end )"),
        tr("Sequences ( Events: sequence start )"),
        tr("Events: DMX input"),
        tr("Events: DMX output"),
        tr("Events: internal"),
        tr("Events: input state changed"),
        tr("Events: RCU keys events"),
    };
    if (zr733_controller_class* c = zr733_controller) {
        auto whole = [](auto& array) { return DescRange { array.data(), int(array.size()) }; };
        // The event descriptions lie in one array, cut into slices that end where the next kind
        // starts. The subtractions give the order DMX input, internal, timer, DMX output, delay,
        // sequence, RCU keys, input. A kind inserted between two others changes the end of the
        // slice before it.
        auto events = [c](int first, int count) { return DescRange { c->eventDesc.data() + first, count }; };
        descArrays = {
            whole(c->stateDesc),
            whole(c->panelDesc),
            whole(c->inputDesc),
            whole(c->rcKeyDesc),
            whole(c->sceneDesc),
            whole(c->maskDesc),
            whole(c->programDesc),
            events(evTimer, evDmxOut - evTimer),
            events(evDelay, evSequence - evDelay),
            events(evSequence, evRcu - evSequence),
            events(evDmxIn, evVirtual - evDmxIn),
            events(evDmxOut, evDelay - evDmxOut),
            events(evVirtual, evTimer - evVirtual),
            events(evInput, evCount - evInput),
            events(evRcu, evInput - evRcu),
        };
    }

    categoryLabel = new QLabel(tr("Choose description category: "), this);
    categoryLabel->setObjectName(QStringLiteral("categoryLabel"));
    categoryLabel->setGeometry(100, 20, 300, 21);
    categoryLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    categoryCombo = new QComboBox(this);
    categoryCombo->setObjectName(QStringLiteral("categoryCombo"));
    categoryCombo->setGeometry(410, 20, 320, 21);
    categoryCombo->addItems(labelFormats);
    widenToText(categoryCombo);

    descTable = new showDesc_class(img::stateCount, 2, this);
    descTable->setObjectName(QStringLiteral("descTable"));
    descTable->setGeometry(35, 60, 765, 565);
    descTable->setColumnWidth(0, 180);
    descTable->setColumnWidth(1, 530);

    // The combo box has its own copies of the titles by now, so the list is reused for the row
    // formats. It must be filled before chgCategory, which builds the labels from it.
    labelFormats = QStringList {
        tr("State "),
        tr("Panel %1"),
        tr("Input %1"),
        tr("Button %1"),
        tr("Scene %1"),
        tr("Mask %1"),
        tr("Program %1"),
        tr("Timer %1"),
        tr("Delay %1"),
        tr("Sequence %1"),
        tr("Channel %1: %2"),
        tr("Channel %1: %2"),
        tr("Internal event %1"),
        tr("Input %1: %2"),
        tr("Btn %1: %2"),
    };
    // Called directly, since the combo box already stands at its first entry and the signal is not
    // connected yet.
    chgCategory(0);
    connect(categoryCombo, &QComboBox::currentIndexChanged, this, &asettings_descs_widget::chgCategory);
    fillTable();
}

void asettings_descs_widget::chgCategory(int index)
{
    // The combo box reports -1 when it has no current entry, which must not become an index.
    if (index < 0 || index >= categoryCount)
        return;
    const DescRange& range = descArrays[size_t(index)];
    descTable->setRowCount(range.count);
    descTable->setCurrentCell(0, 1);
    // The category, the array and the count belong together and are set before fillTable, which
    // reads them through the table.
    descTable->category = index;
    descTable->descArray = range.first;
    descTable->descCount = range.count;
    fillTable();
}

QString asettings_descs_widget::rowLabel(int category, int row) const
{
    // For a category outside the list value() gives an empty string and does not fail. It returns
    // a copy, which the reference keeps alive to the end of the method.
    const QString& format = labelFormats.value(category);
    switch (category) {
    case catStates:
        // The state names are the controller's own and stay untranslated.
        if (row < 4)
            return format + QStringLiteral("A%1").arg(row + 1);
        // Group A has only four states, so adding 4 lines the rest up in groups of eight: row 4
        // gives B1, row 11 gives B8 and row 12 gives C1.
        return format + QStringLiteral("%1%2").arg(QChar(u'A' + (row + 4) / 8)).arg((row + 4) % 8 + 1);
    case catDmxIn:
    case catDmxOut:
    case catInputEvents:
        // Two rows to a channel or input, on before off: row 5 is number 3, "off".
        return format.arg(row / 2 + 1).arg(row % 2 == 0 ? tr("on") : tr("off"));
    case catKeyEvents: {
        const QString words[] = { tr("pressed"), tr("repeated"), tr("released") };
        // Three rows to a button: row 7 gives 7 / 3 + 1 = 3 and word 1, so "Btn 3: repeated".
        return format.arg(row / 3 + 1).arg(words[row % 3]);
    }
    default:
        return format.arg(row + 1);
    }
}

void asettings_descs_widget::fillTable()
{
    const int category = descTable->category;
    // Cells kept from the category before are reused and only missing ones are created; the table
    // owns an item once it is set.
    auto setCell = [this](int r, int c, const QString& text) {
        if (QTableWidgetItem* item = descTable->item(r, c))
            item->setText(text);
        else
            descTable->setItem(r, c, new QTableWidgetItem(text));
    };
    for (int r = 0; r < descTable->rowCount(); ++r) {
        setCell(r, 0, rowLabel(category, r));
        const QString* desc = descTable->descAt(r);
        // A row without a description gets an empty text, which also clears what the previous
        // category left in the cell.
        setCell(r, 1, desc ? *desc : QString());
    }
}
