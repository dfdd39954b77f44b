#pragma once
// One channel strip: the channel number, a vertical slider and a spin box
// that always agree. A bank moves ten of them over 512 channels; built alone
// with channel 0 it is the "Value" control of the group values. The strip
// object is never shown: what it shows lies in `frame` on the parent given.
// GUI thread only.

#include <QWidget>

class QLabel;
class QSlider;
class QSpinBox;

class admx_slider_widget : public QWidget
{
    Q_OBJECT
public:
    admx_slider_widget(int channel, int x, int y, QWidget* parent);

    const int channelBase; // 1 to 10 in a bank, 0 for a value strip
    int channel; // 1-based channel shown (0 for a value strip)
    QWidget* frame = nullptr; // on the parent's page, 67 x 200
    QLabel* channelLabel = nullptr;
    QSlider* slider = nullptr;
    QSpinBox* spinBox = nullptr;

signals:
    // The 0-based channel (-1 for a value strip) and its new value.
    void chValCh(int dmxChannelNumber, int value);

public slots:
    // Follows the bank's scroll position.
    void setChannel(int ch);
    void emitChannelChanges(int value);
};
