/*
 * Lays three exclusive radio buttons side by side and translates between the checked one and a
 * state's two-bit code.
 */
#include "set_state_class.h"

#include "state_limits.h"

#include "widgets/text_room.h"

#include <QRadioButton>

setStateClass::setStateClass(int, QWidget* parent)
    : QGroupBox(parent)
{
    // Siblings: checking one clears the others.
    rbIgnore = new QRadioButton(tr("Ignore"), this);
    rbIgnore->setGeometry(10, 4, 90, 20);
    rbWhenSet = new QRadioButton(tr("When set"), this);
    rbWhenSet->setGeometry(110, 4, 90, 20);
    rbWhenUnset = new QRadioButton(tr("When unset"), this);
    rbWhenUnset->setGeometry(210, 4, 95, 20);
    // A longer word widens its button and moves the next ones along.
    int x = 10;
    for (QRadioButton* b : { rbIgnore, rbWhenSet, rbWhenUnset }) {
        b->move(x, b->y());
        widenToText(b);
        // right() is the button's last pixel, so 11 more leaves a gap of ten: a button at 10, 90
        // wide, ends at 99 and the next starts at 110.
        x = b->geometry().right() + 11;
    }
}

int setStateClass::neededWidth() const { return rbWhenUnset->geometry().right() + 3; }

int setStateClass::code() const
{
    if (rbWhenSet->isChecked())
        return state_code::whenSet;
    if (rbWhenUnset->isChecked())
        return state_code::whenUnset;
    return state_code::ignore;
}

void setStateClass::setCode(int code)
{
    // Codes 1 and 3 both check "Ignore", so a stored 1 comes back from code() as 3.
    if (code & 1)
        rbIgnore->setChecked(true);
    else if (code == state_code::whenSet)
        rbWhenSet->setChecked(true);
    else
        rbWhenUnset->setChecked(true);
}
