#include "editors/settings/m_check_box.h"

mCheckBox::mCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    connect(this, &QCheckBox::stateChanged, this, &mCheckBox::sendMonit);
}

void mCheckBox::sendMonit(int) { emit monit(); }
