#pragma once
// The slider bank: ten channel strips and a scroll bar that edit the 512
// levels of one item in place in the model: a scene (kind 0), a mask (kind 1)
// or an active-scene level set (kind 2). Only the scene bank drives the
// controller's live output. The bank object is never shown; its widgets lie
// on the parent given. GUI thread only.

#include "model/image_layout.h"

#include <QWidget>
#include <array>

class QLabel;
class QScrollBar;
class admx_slider_widget;
class zr733_controller_class;

class admx512_sliders_widget : public QWidget
{
    Q_OBJECT
public:
    enum Kind { kindScenes = 0, kindMasks = 1, kindLevelSets = 2 };

    admx512_sliders_widget(zr733_controller_class* controller, int channelCount, QWidget* parent, int kind);
    ~admx512_sliders_widget() override;

    // The number of items of the bank's kind (3072, 256 or 32).
    int itemCount() const { return items; }
    // The stored level of the current item's channel ch (0-based).
    int level(int ch) const { return levels[512 * currentItem + ch]; }

    u8* levels = nullptr; // item n, channel c at levels[512 * n + c]
    int firstChannel = 0; // 0-based channel of the first strip
    int currentItem = 0; // 0-based item shown
    zr733_controller_class* controller = nullptr;
    QLabel* numberLabel = nullptr;
    QLabel* titleLabel = nullptr;
    QWidget* header = nullptr;
    std::array<admx_slider_widget*, 10> strips {};
    QScrollBar* scrollBar = nullptr;

signals:
    void livePrepareScene(int sc);
    void liveNewValue(int sc, int ch);

public slots:
    // Sets channel ch (0-based) of the current item; an equal value changes nothing.
    void sCh(int ch, int val);
    // Shows another item, then announces it.
    void setSceneNumber(int sc);
    // Shows channels from firstSliderNumber (0 to 502) on.
    void setSliders(int firstSliderNumber);

public:
    // While held, the scene bank's changed levels are announced as ever but
    // not sent to the controller one by one: the owner changing many of them
    // at once has the whole scene played afterwards, one request in place of
    // one per channel.
    void holdLiveValues(bool hold) { liveHeld = hold; }

private:
    void sendLiveValue(int sc, int ch);

    int items = 0;
    bool liveHeld = false;
};

// Holds a bank's live values for the lifetime of the object.
class live_values_held
{
public:
    explicit live_values_held(admx512_sliders_widget* bank)
        : bank(bank)
    {
        bank->holdLiveValues(true);
    }
    ~live_values_held() { bank->holdLiveValues(false); }
    live_values_held(const live_values_held&) = delete;
    live_values_held& operator=(const live_values_held&) = delete;

private:
    admx512_sliders_widget* bank;
};
