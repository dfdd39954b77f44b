#pragma once
// The DMX input settings page: the number of input channels in use and, in
// a grid of 512 check boxes, the channels that may set the phases of scenes
// and masks, with tools that check, uncheck or invert a run of channels.
// The active scenes' control channel is always allowed. Every change goes
// into the image at once. GUI thread only.

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class guardedSpinBox;
class mCheckBox;

class asettings_dmx_in_widget : public QWidget
{
    Q_OBJECT
public:
    explicit asettings_dmx_in_widget(QWidget* parent);
    ~asettings_dmx_in_widget() override;

    QSpinBox* limitSpin = nullptr; // "Limit input DMX channels to:"
    QTableWidget* grid = nullptr;
    std::array<mCheckBox*, 512> boxes {}; // channel n at row n / 32, column n % 32
    QCheckBox* rangeCheck = nullptr; // "In range from"
    QCheckBox* stepCheck = nullptr; // "or choose every"
    QSpinBox* stepSpin = nullptr;
    guardedSpinBox* rangeStart = nullptr;
    guardedSpinBox* rangeEnd = nullptr;
    QRadioButton* selectRadio = nullptr;
    QRadioButton* deselectRadio = nullptr;
    QRadioButton* invertRadio = nullptr;
    QPushButton* executeButton = nullptr; // "Execute!"

    // The colour that marks the active scenes' control channel.
    static QColor controlColor() { return QColor(220, 173, 33); }

signals:
    // The input channel limit changed (the active scenes' control channel follows it).
    void inputLimitChanged(int limit);

public slots:
    // Shows the image: the limit, and each channel's box by its mask bit.
    void refreshPage();

private slots:
    void boxChanged(int n);
    void chgLimit();
    void validStart(int v);
    void validEnd(int v);
    void selectSome();

private:
    void build();
    void buildGrid();
    void buildTools();
};
