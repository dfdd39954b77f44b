#include "btn_lbl.h"

#include <QLabel>
#include <QPushButton>
#include <QRect>

btn_lbl::btn_lbl(QWidget* parent)
    : QWidget(parent)
    , label(new QLabel(this))
    , descrButton(new QPushButton(tr("Descr."), this))
{
    // Drawn in the normal text colour: a greyed name is hard to read.
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMargin(3);
    descrButton->setCheckable(true);
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(243, 228, 186));
    setPalette(p);
    setAutoFillBackground(true);
    connect(descrButton, &QPushButton::toggled, this, &btn_lbl::changeState);
}

void btn_lbl::changeState(bool state) { showDescriptions = state; }

namespace {
// The name's and the button's places in a header of `size`: the button
// along the bottom, the name above it.
QRect labelPlace(QSize size) { return QRect(0, 0, size.width() - 2, size.height() - 24); }
QRect buttonPlace(QSize size) { return QRect(0, size.height() - 23, size.width() - 2, 21); }
} // namespace

int btn_lbl::heightShowingName(int width) const
{
    // The name's place grows with the header's height, from what it is in
    // a header of no height.
    const QRect flat = labelPlace(QSize(width, 0));
    return label->heightForWidth(flat.width()) - flat.height();
}

void btn_lbl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    label->setGeometry(labelPlace(size()));
    descrButton->setGeometry(buttonPlace(size()));
}
