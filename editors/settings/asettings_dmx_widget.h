#pragma once
// The DMX output settings page: the list of the 512 output channels, each
// with a summary of its record, beside the form that edits the channel
// chosen and the settings of the whole output. The form's channel count
// decides the list's rows, the image's count and the channel ranges of the
// scene and mask editors' selection tools. GUI thread only.

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>
#include <memory>

class QLabel;
class QSpinBox;
class QStandardItemModel;
class QTableView;
class asettings_dmx_set_widget;

class asettings_dmx_widget : public QWidget
{
    Q_OBJECT
public:
    explicit asettings_dmx_widget(QWidget* parent);
    ~asettings_dmx_widget() override;

    QTableView* channelList = nullptr;
    std::unique_ptr<QStandardItemModel> model; // 2 columns, a row per channel in use
    QLabel* channelLabel = nullptr; // "DMX Channel: %1"
    int currentChannel = 0; // 0-based channel shown in the form
    asettings_dmx_set_widget* setWidget = nullptr; // the form, beside the list

    // "(min,max) " and the characteristic of a channel's record; "???" for
    // a channel that is not 0..511. Not translated.
    static QString channelSummary(int channel);

public slots:
    // Reloads the label, the form and every row from the configuration.
    void refreshPage();
    // The current channel's row after the form wrote its record.
    void refreshRow();
    void dmxChannelChange(const QModelIndex& current, const QModelIndex& previous);
    // The number of output channels in use changed (the limit box's own
    // handler).
    void limitChnls(int n);
    // The limit box and the list show the configuration's count, without
    // the box telling anyone.
    void showChannelLimit();
};
