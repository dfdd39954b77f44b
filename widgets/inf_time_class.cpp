#include "widgets/inf_time_class.h"

#include "widgets/my_time_edit.h"
#include "model/image_layout.h"

#include <QCheckBox>
#include <QHBoxLayout>

infTime_class::infTime_class(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(1, 1, 1, 1);

    timeEdit = new MyTimeEdit(this);
    layout->addWidget(timeEdit);
    infiniteBox = new QCheckBox(this);
    layout->addWidget(infiniteBox);

    // 0xFFFF tenths means infinite, so the longest finite time is one below.
    timeEdit->setTimeRange(QTime(0, 0), tenthsToTime(0xFFFE));
    infiniteBox->setText(QString());
    connect(infiniteBox, &QCheckBox::stateChanged, this, &infTime_class::editEnable);
}

void infTime_class::editEnable(int state) { timeEdit->setEnabled(state != Qt::Checked); }

void infTime_class::leaveEvent(QEvent*)
{
    // Moving onto one of the children also leaves this widget; only leaving
    // the whole of it counts.
    if (!infiniteBox->underMouse() && !timeEdit->underMouse())
        emit leaved(this);
}
