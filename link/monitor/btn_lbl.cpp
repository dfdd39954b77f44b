#include "btn_lbl.h"

#include <QLabel>
#include <QPushButton>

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

void btn_lbl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    label->setGeometry(0, 0, width() - 2, height() - 24);
    descrButton->setGeometry(0, height() - 23, width() - 2, 21);
}
