/*
 * Keeps a program's owned steps in one list whose first `count` entries are in use; step() hides
 * the rest, while inserting or removing brings them back.
 */
#include "model/program_rec.h"

program_rec::program_rec(int number)
    : number(number)
{
}

program_rec::~program_rec() { qDeleteAll(steps); }

program_step* program_rec::step(int i) const
{
    if (i < 0 || i >= count || i >= steps.size())
        return nullptr;
    return steps.at(i);
}

program_step* program_rec::removeStep(int i)
{
    if (i < 0 || i >= steps.size())
        return nullptr;
    program_step* s = steps.takeAt(i);
    // With 5 held and 3 counted, removing one gives a count of 4.
    count = int(steps.size());
    return s;
}

int program_rec::insertStep(int i, program_step* s)
{
    if (!s)
        return -1;
    // QList::insert past the end asserts; clamp to the front or the end.
    const int at = qBound(0, i, int(steps.size()));
    steps.insert(at, s);
    count = int(steps.size());
    return 0;
}

int program_rec::appendStep(program_step* s)
{
    if (!s)
        return -1;
    steps.append(s);
    ++count;
    return 0;
}

void program_rec::setStepCount(int n)
{
    n = qMax(0, n);
    // From 5 held, n = 3 deletes nothing and n = 7 adds two.
    while (steps.size() < n)
        steps.append(new program_step);
    count = n;
}
