/*
 * Edits ten neighbouring channels of one item directly in the model's level table. A strip moved
 * by the user reports through sCh, which stores the level, announces it with liveNewValue and
 * brings the strip into line. Scrolling and setSceneNumber go the other way, loading stored levels
 * into the strips through setSliders.
 */
#include "admx512_sliders_widget.h"

#include "admx_slider_widget.h"
#include "model/zr733_controller_class.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>

namespace {
constexpr int stripCount = 10;
constexpr int lastFirstChannel = img::channelCount - stripCount; // 502
} // namespace

admx512_sliders_widget::admx512_sliders_widget(
    zr733_controller_class* controllerArg, int channelCount, QWidget* parent, int kind)
    : QWidget(nullptr)
    , controller(controllerArg)
{
    QString title;
    switch (kind) {
    case kindMasks:
        levels = controller->confData + img::maskLevels;
        items = img::maskCount;
        title = tr("Mask");
        break;
    case kindLevelSets:
        // The three-dimensional array is used as one flat run, 512 levels for each of the 32
        // items.
        levels = &controller->activeSceneLevels[0][0][0];
        items = 32;
        title = tr("Compound scene: ");
        break;
    default:
        levels = controller->confData + img::sceneLevels;
        items = img::sceneCount;
        title = tr("Scene: ");
        break;
    }
    const int x = kind == kindLevelSets ? 200 : 0;

    auto* stripArea = new QWidget(parent);
    stripArea->setGeometry(x + 20, 150, 1000, 200);
    // The strips start at 0 and the stored levels are not loaded here; they appear with the first
    // setSceneNumber, setSliders or scroll.
    for (int i = 0; i < stripCount; ++i)
        strips[i] = new admx_slider_widget(i + 1, 60 * i, 0, stripArea);

    scrollBar = new QScrollBar(Qt::Horizontal, parent);
    scrollBar->setGeometry(x + 30, 350, 587, 20);
    scrollBar->setRange(0, channelCount - stripCount);
    scrollBar->setSingleStep(1);
    scrollBar->setValue(0);

    header = new QWidget(parent);
    header->setGeometry(x + 280, 30, 188, 31);
    auto* row = new QHBoxLayout(header);
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);
    titleLabel = new QLabel(title, header);
    numberLabel = new QLabel(QStringLiteral("%1").arg(currentItem + 1), header);
    row->addWidget(titleLabel);
    row->addWidget(numberLabel);

    // The strips relabel and report before the bank reloads them: a reload
    // then finds every reported value equal to the stored one and writes
    // nothing. Reversed, scrolling would write one channel's levels into
    // another.
    for (admx_slider_widget* strip : strips) {
        connect(scrollBar, &QScrollBar::valueChanged, strip, &admx_slider_widget::setChannel);
        connect(strip, &admx_slider_widget::chValCh, this, &admx512_sliders_widget::sCh);
    }
    // Qt runs slots in the order they were connected, so this one comes last. Scrolling from 0 to
    // 1 first gives strip 0 channel 2; its reload then reports index 1 with the value just read
    // from index 1.
    connect(scrollBar, &QScrollBar::valueChanged, this, &admx512_sliders_widget::setSliders);
    if (kind == kindScenes) {
        connect(this, &admx512_sliders_widget::liveNewValue, this, &admx512_sliders_widget::sendLiveValue);
        connect(this, &admx512_sliders_widget::livePrepareScene, controller, &zr733_controller_class::send_sc_prep);
    }
}

admx512_sliders_widget::~admx512_sliders_widget()
{
    // The strips' frames belong to the page; the strip objects are ours.
    for (admx_slider_widget* strip : strips)
        delete strip;
}

void admx512_sliders_widget::sCh(int ch, int val)
{
    // A bad channel or value would write outside the item's 512 bytes.
    if (ch < 0 || ch >= img::channelCount || val < 0 || val > 255)
        return;
    u8& stored = levels[512 * currentItem + ch];
    if (stored == val)
        return;
    // Stored before the slider moves: the move reports back into sCh, where the equality test
    // above ends the loop.
    stored = u8(val);
    emit liveNewValue(currentItem, ch);
    // Channel 12 with firstChannel 10 is strip 2; a channel out of view is stored without touching
    // a strip.
    if (ch >= firstChannel && ch < firstChannel + stripCount)
        strips[ch - firstChannel]->slider->setValue(val);
}

void admx512_sliders_widget::sendLiveValue(int sc, int ch)
{
    if (!liveHeld)
        controller->send_new_val(sc, ch);
}

void admx512_sliders_widget::setSceneNumber(int sc)
{
    if (sc < 0 || sc >= items)
        return;
    // The sliders report while they load and sCh stores under currentItem, so it has to change
    // first.
    currentItem = sc;
    numberLabel->setText(QStringLiteral("%1").arg(sc + 1));
    setSliders(scrollBar->sliderPosition());
    emit livePrepareScene(sc);
}

void admx512_sliders_widget::setSliders(int firstSliderNumber)
{
    // 502 is the highest start, as strip 9 then shows index 511, the last one.
    if (firstSliderNumber < 0 || firstSliderNumber > lastFirstChannel)
        return;
    firstChannel = firstSliderNumber;
    for (int i = 0; i < stripCount; ++i)
        strips[i]->slider->setValue(levels[512 * currentItem + firstChannel + i]);
}
