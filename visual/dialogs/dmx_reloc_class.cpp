/*
 * Turns the fixture dialog's start channel and offsets into absolute DMX channels, lets them be
 * edited, and turns them back. The constructor fills dmxChannels, the table's working copy; the
 * cell delegate changes it through setDmxChannel() and clearReloc() resets it, both refreshing the
 * cells with showChannel(). Only save() writes to the fixture dialog, so closing the table any
 * other way leaves the offsets and start channel there as they were.
 */
#include "visual/dialogs/dmx_reloc_class.h"

#include "visual/dialogs/dmx_reloc_delegate.h"
#include "visual/dialogs/enter_guard.h"
#include "visual/dialogs/modi_fxt_class.h"
#include "visual/project/v_project.h"
#include "xml/xml_node.h"

#include <QHeaderView>
#include <algorithm>
#include <QPushButton>
#include <QSpinBox>

dmxReloc_class::dmxReloc_class(ModiFxt_class* parent)
    : QDialog(parent)
    , fixtureDialog(parent)
    , channelCount(std::max(0, parent->channelCount))
{
    setupUi(this);
    fixture = parent->fixture;
    dmxChannels.assign(size_t(channelCount), 0);

    twReloc->verticalHeader()->hide();
    twReloc->setColumnCount(2);
    twReloc->setRowCount(channelCount);
    twReloc->setColumnWidth(0, 250);
    twReloc->setColumnWidth(1, channelCount <= 3 ? 115 : 100);
    twReloc->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Fixture channel")));
    twReloc->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("DMX channel")));
    twReloc->setItemDelegate(new dmxReloc_delegate(this));

    QStringList descriptions;
    for (int i = 0; i < channelCount; ++i)
        descriptions << QString();
    // The start channel and variant come from the fixture dialog's boxes as they stand, not from
    // the fixture, so choices not yet saved count here.
    const int first = parent->sbDmx->value();
    const int nr = parent->cbVariant->currentData().toInt();
    xml_node* library = vis_project ? vis_project->activeLibrary : nullptr;
    xml_node* item = library
        ? library->findChildByAttr(QStringLiteral("item"), QStringLiteral("nr"), QString::number(nr))
        : nullptr;
    if (xml_node* dmx = item ? item->findChild(QStringLiteral("dmx")) : nullptr)
        for (int i = 0; i < channelCount; ++i) {
            xml_node* channel
                = dmx->findChildByAttr(QStringLiteral("channel"), QStringLiteral("nr"), QString::number(i + 1));
            xml_node* description = channel ? channel->findChild(QStringLiteral("description")) : nullptr;
            if (!description)
                continue;
            // The translation of "en" names the element looked for first, with plain "en" as the
            // fallback; without either, the row shows only its number.
            const QString* text = description->elementValue(tr("en"));
            if (!text)
                text = description->elementValue(QStringLiteral("en"));
            if (text)
                descriptions[i] = *text;
        }

    // Offsets whose number differs from the channel count cannot be matched to the rows, so the
    // consecutive layout is shown instead.
    const std::vector<int>& offsets = parent->reloc;
    const bool relocated = offsets.size() == size_t(channelCount);
    for (int i = 0; i < channelCount; ++i) {
        // With start 10 and offset 5, the row at i = 2 shows 10 + 2 + 5 = 17; save() gets the 5
        // back as 17 - 10 - 2.
        dmxChannels[size_t(i)] = first + i + (relocated ? offsets[size_t(i)] : 0);
        auto* name = new QTableWidgetItem(QStringLiteral("( %1 ) ").arg(i + 1) + descriptions.at(i));
        name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        twReloc->setItem(i, 0, name);
        auto* channel = new QTableWidgetItem;
        channel->setTextAlignment(Qt::AlignCenter);
        twReloc->setItem(i, 1, channel);
        // The cell must be in the table first: showChannel() looks it up there and does nothing
        // without it.
        showChannel(i);
    }

    showWholeRows();

    // Enter that ends a cell's edit must not press "Clear" or any other button.
    enter_guard::install(this);
    connect(pbCancel, &QPushButton::pressed, this, &QDialog::close);
    connect(pbOk, &QPushButton::pressed, this, &dmxReloc_class::save);
    connect(pbClear, &QPushButton::pressed, this, &dmxReloc_class::clearReloc);
}

dmxReloc_class::~dmxReloc_class() = default;

// The table as high as a whole number of rows (all of them, up to a
// screenful of eight), never a row cut in half; the buttons and the dialog
// follow.
void dmxReloc_class::showWholeRows()
{
    constexpr int mostRows = 8;
    const int rows = std::clamp(channelCount, 1, mostRows);
    const int height = twReloc->horizontalHeader()->sizeHint().height()
        + rows * twReloc->verticalHeader()->defaultSectionSize() + 2 * twReloc->frameWidth();
    // Negative when the form's table is higher than needed: the buttons then move up and the
    // dialog shrinks.
    const int grow = height - twReloc->height();
    twReloc->resize(twReloc->width(), height);
    for (QWidget* button : std::initializer_list<QWidget*> { pbClear, pbOk, pbCancel })
        button->move(button->x(), button->y() + grow);
    resize(width(), this->height() + grow);
}

void dmxReloc_class::showChannel(int row)
{
    if (QTableWidgetItem* cell = twReloc->item(row, 1))
        cell->setText(QString::number(dmxChannels[size_t(row)]));
}

void dmxReloc_class::setDmxChannel(int row, int channel)
{
    if (row < 0 || size_t(row) >= dmxChannels.size())
        return;
    dmxChannels[size_t(row)] = qBound(1, channel, 512);
    showChannel(row);
}

// Resets the working copy alone; the fixture dialog's offsets change only through save().
void dmxReloc_class::clearReloc()
{
    const int first = fixtureDialog->sbDmx->value();
    for (int i = 0; i < channelCount; ++i) {
        dmxChannels[size_t(i)] = first + i;
        showChannel(i);
    }
    twReloc->repaint();
}

void dmxReloc_class::save()
{
    if (channelCount > 0) {
        std::vector<int>& reloc = fixtureDialog->reloc;
        if (reloc.size() != size_t(channelCount))
            reloc.assign(size_t(channelCount), 0);
        // The first row's channel is the fixture's first channel, so channel
        // 1 itself is never relocated.
        const auto fill = [&](int first) {
            reloc[0] = dmxChannels[0] - first;
            for (int i = 1; i < channelCount; ++i)
                reloc[size_t(i)] = dmxChannels[size_t(i)] - first - i;
        };
        // The start box tops out where the fixture's plain layout ends at
        // 512; a first row above that stays where the user put it, through
        // channel 1's offset. Every row then lies within 1..512, so the new
        // start moves nothing.
        QSpinBox* start = fixtureDialog->sbDmx;
        // With four channels the start box ends at 509, so a first row of 510 gives start 509 and
        // offset 1 for channel 1; a second row at 5 gets 5 - 509 - 1 = -505.
        const int first = qBound(start->minimum(), dmxChannels[0], start->maximum());
        fill(first);
        // Must follow fill(): a changed start box calls the fixture dialog's fstChnl() at once,
        // which would otherwise check the old offsets against the new start, might alter them and
        // then open this table a second time.
        if (first != start->value())
            start->setValue(first);
    }
    accept();
}
