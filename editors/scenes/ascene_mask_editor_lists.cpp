// The item list, the current item's times and description, the channel
// count and tab changes, shared by the scene and mask editors.

#include "admx512_sliders_widget.h"
#include "widgets/guarded_spin_box.h"
#include "widgets/lazy_rows.h"
#include "widgets/my_time_edit.h"
#include "ascene_mask_editor.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {
enum RecordField { riseField = 0, lastField = 1, fallField = 2 };
constexpr u16 infinite = 0xFFFF;
constexpr u16 oneSecond = 10;
constexpr int descriptionLength = 100;
} // namespace

u8* ascene_mask_editor::image() const { return zr733_controller->confData; }

u16 ascene_mask_editor::recordField(int field) const
{
    return get16(image(), kind.record(currentScene) + 2u * u32(field));
}

void ascene_mask_editor::setRecordField(int field, u16 value)
{
    put16(image(), kind.record(currentScene) + 2u * u32(field), value);
}

QString ascene_mask_editor::rowText(int item, bool elided) const
{
    QString text = itemText(kind, item);
    if (text.isEmpty())
        text = pageText("no description");
    if (!elided)
        return text;
    return sceneList->fontMetrics().elidedText(text, Qt::ElideRight, sceneList->columnWidth(0));
}

QString ascene_mask_editor::itemText(const scene_mask_kind& kind, int item)
{
    // The list may be painted while no configuration is in use.
    if (!zr733_controller || item < 0 || item >= kind.itemCount)
        return QString();
    return kind.description(zr733_controller, item);
}

QBrush ascene_mask_editor::itemBrush(const scene_mask_kind& kind, int item)
{
    if (!zr733_controller || item < 0 || item >= kind.itemCount)
        return QBrush();
    if (kind.itemSet(zr733_controller->confData, item))
        return QBrush(itemSetColour(), Qt::SolidPattern);
    const QColor unset = kind.unsetColour(item);
    return unset.isValid() ? QBrush(unset, Qt::SolidPattern) : QApplication::palette().brush(QPalette::Base);
}

// A description read from a file may be longer than the field takes when
// typing: the field then grows to show it whole instead of cutting it.
void ascene_mask_editor::showDescription(QLineEdit* edit, const QString& text)
{
    edit->setMaxLength(qMax(descriptionLength, int(text.size())));
    edit->setText(text);
    edit->setModified(false);
}

QCheckBox* ascene_mask_editor::channelBox(int c) const
{
    if (c < 0 || c >= img::channelCount)
        return nullptr;
    channelBoxes.make();
    return qobject_cast<QCheckBox*>(channelGrid->cellWidget(c / 10, c % 10));
}

void ascene_mask_editor::sceneChange(const QModelIndex& current, const QModelIndex&)
{
    // A list left without a current row (or pointing past its items) is put
    // back on the item shown: an invalid row must never index the image.
    if (!current.isValid() || current.row() < 0 || current.row() >= kind.itemCount) {
        sceneList->setCurrentCell(currentScene, 0);
        return;
    }
    // Typing still pending belongs to the item it was typed for.
    disableDescEdition();
    currentScene = current.row();
    gridItemLabel->setText(kind.text(kind.itemLabel).arg(currentScene + 1));
    emit sceneChanged(currentScene);
    refresh();
}

void ascene_mask_editor::refresh()
{
    // Typing still pending in the description is stored before the field
    // is written over.
    disableDescEdition();
    // Setting the box must not reach lastTimeInfChange; the time edits are
    // not blocked, their slots store what they show.
    {
        const QSignalBlocker quiet(infiniteBox);
        const bool isInfinite = recordField(lastField) == infinite;
        // Set only when it changes: setting the state it has repaints it.
        const Qt::CheckState shown = isInfinite ? Qt::Checked : Qt::Unchecked;
        if (infiniteBox->checkState() != shown)
            infiniteBox->setCheckState(shown);
        lastTimeEdit->setTime(isInfinite ? tenthsToTime(oneSecond) : tenthsToTime(recordField(lastField)));
        lastTimeEdit->setEnabled(!isInfinite);
    }

    // Every row's whole text and background; the rows work them out when
    // they are painted or read.
    rows->showTexts(false, pageText("no description"));
    rows->showBackgrounds();

    riseTimeEdit->setTime(tenthsToTime(recordField(riseField)));
    fallTimeEdit->setTime(tenthsToTime(recordField(fallField)));
    showDescription(descEdit, kind.description(zr733_controller, currentScene));
    sliderBank->setSliders(sliderBank->firstChannel);
    refreshExtra();
}

void ascene_mask_editor::relabel()
{
    // Eliding shapes the text, and an opened show relabels every row: only
    // the rows painted or read are ever elided.
    rows->showTexts(true, pageText("no description"));
}

void ascene_mask_editor::disableDescEdition()
{
    // Only a text the user changed is stored: leaving the field after it was
    // merely shown stores nothing, so a stored text is never replaced by
    // what the field happened to show of it.
    if (!descEdit->isModified())
        return;
    descEdit->setModified(false);
    kind.description(zr733_controller, currentScene) = descEdit->text();
    // The item's own row: the list's current row may already be the next item's.
    sceneModel->setData(sceneModel->index(currentScene, 0), rowText(currentScene, true), Qt::EditRole);
}

void ascene_mask_editor::riseTimeChange(QTime time)
{
    const u16 tenths = u16(timeToTenths(time));
    setRecordField(riseField, tenths);
    if (kind.ruleOnFades && tenths == 0)
        CheckTimes();
}

void ascene_mask_editor::lastTimeChange(QTime time)
{
    if (recordField(lastField) == infinite)
        return;
    setRecordField(lastField, u16(timeToTenths(time)));
    if (recordField(lastField) == 0)
        CheckTimes();
}

void ascene_mask_editor::fallTimeChange(QTime time)
{
    const u16 tenths = u16(timeToTenths(time));
    setRecordField(fallField, tenths);
    if (kind.ruleOnFades && tenths == 0)
        CheckTimes();
}

void ascene_mask_editor::lastTimeInfChange(int state)
{
    const bool isInfinite = state != Qt::Unchecked;
    setRecordField(lastField, isInfinite ? infinite : oneSecond);
    lastTimeEdit->setTime(tenthsToTime(oneSecond));
    lastTimeEdit->setEnabled(!isInfinite);
}

void ascene_mask_editor::CheckTimes()
{
    unsigned sum = unsigned(recordField(riseField)) + recordField(fallField);
    if (kind.ruleCountsDuration)
        sum += recordField(lastField);
    if (sum != 0)
        return;
    prompt().box(Prompt::Warning, sceneList->window(), pageText("Rule broken!"),
        pageText("All times cannot equal 0!\nDuration will be fixed."), QMessageBox::Ok, QMessageBox::NoButton);
    setRecordField(lastField, oneSecond);
    lastTimeEdit->setTime(tenthsToTime(oneSecond));
}

void ascene_mask_editor::limitChnls(int count)
{
    // Each page compares with what it shows itself: the editors share the
    // global, and the second one connected must still follow.
    count = qBound(10, count, img::channelCount);
    if (count == channelsShown)
        return;
    sliderBank->scrollBar->setMaximum(count - 10);
    // A tab not made yet takes the count from the configuration when it is.
    if (guardedSpinBox* end = rangeEnd.made()) {
        rangeStart->setRange(1, count);
        end->setRangeToLast(count);
    }
    // Boxes not made yet come as the new count has them.
    for (int c = 0; channelBoxes.isMade() && c < img::channelCount; ++c) {
        QCheckBox* box = channelBox(c);
        if (!box)
            continue;
        if (c < count) {
            box->setEnabled(true);
        } else if (c < channelsShown) {
            box->setChecked(false);
            box->setEnabled(false);
        }
    }
    channelsShown = count;
    dmxChannelCount = count;
}

void ascene_mask_editor::showCopySource()
{
    // A tab not made yet shows the source when it is.
    if (!sourceDescEdit.made())
        return;
    showDescription(
        sourceDescEdit, kind.description(zr733_controller, qBound(1, copyFrom->value(), kind.itemCount) - 1));
}

void ascene_mask_editor::tabChanged(int index)
{
    if (index == 1)
        channelBoxes.make();
    else if (index == 2)
        copyTab.make();
    switch (index) {
    case 0:
        refresh();
        break;
    case 2:
        showCopySource();
        break;
    default:
        showExtraTab(index);
        break;
    }
}
