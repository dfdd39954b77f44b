#pragma once
// The chain of a sequence kept in step with the model: its delays' records,
// the list of started delays and the Delay/Start links between the chain's
// events change together. No widgets; GUI thread only.

#include "model/image_layout.h"

class zr733_controller_class;

class sequence_steps
{
public:
    sequence_steps(zr733_controller_class& controller, int sequence);

    // The value of a step that got no delay.
    static constexpr u16 unassigned = 0xFFFF;
    // The pane's "no event".
    static constexpr int noEvent = 0xFFFF;

    int stepCount() const;
    // The event whose actions start step `row` (the finish for row n): the
    // sequence's start for row 0, else the end of the previous step's
    // delay; -1 when that step has no delay.
    int rowEvent(int row) const;
    // The lowest delay no action starts and no program chains; -1 when
    // there is none.
    int lowestFreeDelay() const;

    // The chain lengthened or shortened at its end to `target` steps; false
    // when a step had to stay without a delay.
    bool setCount(int target);
    // A new step before step `row`; false when no delay is free. Nothing
    // changes for a row that is not a step, or when the step before it has
    // no delay to link from. The event now starting the new step, or -1.
    bool insertStep(int row, int* event);
    // Step `row` removed with the actions at its start; the event that now
    // starts the following step, or -1.
    int deleteStep(int row);
    // Off actions at step `row` for the scenes and programs the previous
    // step switched on and that nothing there switches off yet.
    void finishPreviousStep(int row);

private:
    QList<u16>& chain() const;
    int endOf(u16 delay) const;
    void allocate(int delay);
    void release(int delay);
    // Every action of `from` replaces those of `to`; the delays started by
    // the actions dropped there are no longer listed as started.
    void moveActions(int from, int to);
    void addLink(int event, int delay);

    zr733_controller_class& c;
    int s;
};
