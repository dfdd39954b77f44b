#include "admx_slider_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

admx_slider_widget::admx_slider_widget(int ch, int x, int y, QWidget* parent)
    : QWidget(nullptr)
    , channelBase(ch)
    , channel(ch)
{
    frame = new QWidget(parent);
    // The value slider's caption is a word, not a channel number: its column
    // is wider, about the same centre, so that the word fits in every
    // language.
    const int extra = ch == 0 ? 20 : 0;
    frame->setGeometry(x - extra / 2, y, 67 + extra, 200);
    auto* column = new QVBoxLayout(frame);

    // The label is centred between two expanding spacers.
    auto* labelRow = new QHBoxLayout;
    channelLabel = new QLabel(ch == 0 ? tr("Value") : QStringLiteral("%1").arg(ch), frame);
    labelRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    labelRow->addWidget(channelLabel);
    labelRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(labelRow);

    auto* sliderRow = new QHBoxLayout;
    slider = new QSlider(Qt::Vertical, frame);
    slider->setRange(0, 255);
    slider->setValue(0);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    slider->setSingleStep(1);
    slider->setFocusPolicy(Qt::StrongFocus);
    sliderRow->addWidget(slider);
    column->addLayout(sliderRow);

    spinBox = new QSpinBox(frame);
    spinBox->setRange(0, 255);
    spinBox->setSingleStep(1);
    spinBox->setValue(0);
    column->addWidget(spinBox);

    // Slider and spin box agree, and every change ends in one report.
    connect(slider, &QSlider::valueChanged, spinBox, &QSpinBox::setValue);
    connect(spinBox, &QSpinBox::valueChanged, slider, &QSlider::setValue);
    connect(slider, &QSlider::valueChanged, this, &admx_slider_widget::emitChannelChanges);
}

void admx_slider_widget::setChannel(int ch)
{
    channel = channelBase + ch;
    channelLabel->setText(QStringLiteral("%1").arg(channel));
}

void admx_slider_widget::emitChannelChanges(int value) { emit chValCh(channel - 1, value); }
