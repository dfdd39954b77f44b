#pragma once
// One program: its owned steps in play order, the number of steps in use and
// the recurrences. Steps beyond the count stay held (hidden) so that raising
// the count again gives them back. GUI thread only.

#include "model/program_step.h"

#include <QList>

class program_rec
{
public:
    explicit program_rec(int number);
    ~program_rec();
    program_rec(const program_rec&) = delete;
    program_rec& operator=(const program_rec&) = delete;

    int stepCount() const { return count; }
    // Steps held, hidden ones included.
    int heldCount() const { return int(steps.size()); }

    // Step i, or null when i is not below the step count.
    program_step* step(int i) const;
    // Takes held step i out of the program and hands it to the caller (null
    // when i is out of range); the count becomes the number held.
    program_step* removeStep(int i);
    // Takes ownership of `s` and inserts it at i (front for i <= 0, end past
    // the held steps); the count becomes the number held. -1 for a null step.
    int insertStep(int i, program_step* s);
    // Takes ownership of `s`, appends it and counts one step more. -1 for a null step.
    int appendStep(program_step* s);
    // Room for n steps held, so that appending them does not grow the list
    // step by step.
    void reserveSteps(int n) { steps.reserve(n); }
    // Appends default steps until n are held, then counts n (lowering keeps
    // the steps beyond).
    void setStepCount(int n);

    int number;
    u16 recurrences = 1; // 1..100, 0 endless

private:
    QList<program_step*> steps;
    int count = 0;
};
