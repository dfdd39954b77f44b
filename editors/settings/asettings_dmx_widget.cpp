/*
 * Lists the output channels with a one-line summary of each record and keeps the list in step with
 * the settings form beside it. Choosing a row makes the form show that channel, and the form's
 * changed signal rewrites that row's summary. The form's channel count box sets the number of rows
 * through limitChnls, which also stores the count and refreshes the page.
 */
#include "asettings_dmx_widget.h"

#include "asettings_dmx_set_widget.h"
#include "model/zr733_controller_class.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

namespace {
constexpr int channels = 512;
}

asettings_dmx_widget::asettings_dmx_widget(QWidget* parent)
    : QWidget(parent)
{
    // The form stands beside the list on the same page.
    setWidget = new asettings_dmx_set_widget(parent ? parent : this);
    setWidget->move(350, 100);
    connect(setWidget, &asettings_dmx_set_widget::changed, this, &asettings_dmx_widget::refreshRow);

    model = std::make_unique<QStandardItemModel>(channels, 2);
    model->setHeaderData(0, Qt::Horizontal, tr("DMX Channel", "column title"), Qt::EditRole);
    model->setHeaderData(1, Qt::Horizontal, tr("Channel Settings", "column title"), Qt::EditRole);
    channelList = new QTableView(this);
    // Hidden before the model comes: a hidden header measures none of its
    // 512 labels.
    channelList->verticalHeader()->hide();
    channelList->setModel(model.get());
    channelList->setGeometry(10, 20, 300, 570);
    channelList->setSelectionMode(QAbstractItemView::SingleSelection);
    channelList->setSelectionBehavior(QAbstractItemView::SelectRows);
    channelList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The first row is made current before currentRowChanged is connected: dmxChannelChange uses
    // channelLabel, which does not exist yet. The label, currentChannel and the form are set by
    // hand below instead.
    channelList->setCurrentIndex(model->index(0, 0));
    // The summaries take the room the channel names leave.
    channelList->setColumnWidth(0, 110);
    channelList->horizontalHeader()->setStretchLastSection(true);
    connect(channelList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &asettings_dmx_widget::dmxChannelChange);

    channelLabel = new QLabel(tr("DMX Channel: %1").arg(1), this);
    channelLabel->setGeometry(500, 40, 150, 20);
    currentChannel = 0;
    setWidget->selectChannel(0);
    connect(setWidget->spinChnlMax, &QSpinBox::valueChanged, this, &asettings_dmx_widget::limitChnls);
    showChannelLimit();
}

// The model is a smart pointer member, destroyed after this body but before QWidget deletes its
// children, so the view has to be deleted here.
asettings_dmx_widget::~asettings_dmx_widget()
{
    // The view goes before its model.
    delete channelList;
}

QString asettings_dmx_widget::channelSummary(int channel)
{
    if (unsigned(channel) >= unsigned(channels))
        return QStringLiteral("???");
    const u8* rec = zr733_controller->confData + img::dmxOutRec(channel);
    const int min = rec[0];
    const int max = rec[1];
    const int down = rec[2];
    const int up = rec[3];
    QString text = QStringLiteral("(%1,%2) ").arg(min).arg(max);
    // A lower level other than 0xFF marks H; otherwise an upper level of 0 gives N and any other
    // gives L. The bytes 0, 255, 50, 200 read "(0,255) [50,200] H".
    if (down != 0xFF)
        text += QStringLiteral("[%1,%2] H").arg(down).arg(up);
    else
        text += up == 0 ? QStringLiteral("[--,--] N") : QStringLiteral("[--,--] L");
    return text;
}

void asettings_dmx_widget::refreshPage()
{
    channelLabel->setText(tr("DMX Channel: %1").arg(currentChannel + 1));
    // The form goes first, because it may repair the shown channel's record, and the summaries
    // below must read the repaired bytes.
    setWidget->refreshForm();
    const int rows = qMin(model->rowCount(), channels);
    for (int r = 0; r < rows; ++r)
        model->setData(model->index(r, 0), tr("DMX Ch. %1").arg(r + 1));
    for (int r = 0; r < rows; ++r)
        model->setData(model->index(r, 1), channelSummary(r));
}

void asettings_dmx_widget::refreshRow()
{
    // The row may be -1 when the view has no current index.
    if (currentChannel >= 0 && currentChannel < model->rowCount())
        model->setData(model->index(currentChannel, 1), channelSummary(currentChannel));
}

void asettings_dmx_widget::dmxChannelChange(const QModelIndex& current, const QModelIndex& /*previous*/)
{
    currentChannel = current.row();
    channelLabel->setText(tr("DMX Channel: %1").arg(currentChannel + 1));
    setWidget->selectChannel(currentChannel);
}

void asettings_dmx_widget::showChannelLimit()
{
    QSpinBox* box = setWidget->spinChnlMax;
    {
        const QSignalBlocker quiet(box);
        // The box clamps the stored count to its own range, so a stored 10 becomes 24, and
        // limitChnls writes the clamped value back.
        box->setValue(zr733_controller ? get16(zr733_controller->confData, img::dmxOutCount) : channels);
    }
    // Called directly because the signal was blocked, and an unchanged value would not have
    // emitted one; the rows must be matched to the count either way.
    limitChnls(box->value());
}

void asettings_dmx_widget::limitChnls(int n)
{
    const int rows = model->rowCount();
    // Rows are added or cut at the end only, so row r stays channel r: going from 512 to 100
    // removes 412 rows from row 100 on. New rows are empty until refreshPage fills them.
    if (rows < n)
        model->insertRows(rows, n - rows);
    else if (rows > n)
        model->removeRows(n, rows - n);
    put16(zr733_controller->confData, img::dmxOutCount, u16(n));
    refreshPage();
}
