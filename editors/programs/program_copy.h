#pragma once
// One copying of a range of programs onto the programs from a destination
// on, out of the configuration being edited or another one read for the
// purpose: the sources are taken whole before anything is written, the
// scenes they use are renumbered into a pool of scene numbers shared by the
// whole range, and the questions go through the prompt seam. GUI thread only.

#include "model/program_step.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

class zr733_controller_class;

class program_copy
{
    Q_DECLARE_TR_FUNCTIONS(program_copy)
public:
    // Sources `first`..`last` (0-based) of `source`, taken as they stand now,
    // so that a destination range overlapping them still gets each source as
    // it was before the copy.
    program_copy(const zr733_controller_class& source, int first, int last);

    bool reverse = false; // steps go in the other order
    bool renumberScenes = true; // false: copies keep the source scene numbers, no scene data moves
    int poolStart = 0; // first 0-based scene number handed out

    enum class Outcome { Copied, Aborted };

    // Puts the steps and recurrences of each source into the programs of
    // `target` from `destination` (0-based) on, asking about missing sources
    // and taken destinations. On Aborted the target's program model holds a
    // part of the copy: the caller restores it. Nothing else of the target
    // is touched here.
    Outcome copySteps(zr733_controller_class& target, int destination);

    // After a copy that ended well: the levels and descriptions of the
    // scenes of the map, then descriptions, chained events and break fade
    // times of the programs copied.
    void finish(zr733_controller_class& target) const;

    // {source scene, new scene} in the order of first use.
    const std::vector<std::pair<u16, int>>& sceneMap() const { return scenes; }

private:
    struct source_program
    {
        bool exists = false;
        u16 recurrences = 1;
        std::vector<program_step> steps;
        u16 chain = 0xFFFF;
        u16 breakFade = 0xFFFF;
        QString description;
    };

    int mappedScene(u16 scene);
    // 0 skip or overwrite, 1 the same and no more questions, anything else abort.
    // `go` is the first button's text (skip or overwrite).
    int ask(const QString& text, const QString& go);

    const zr733_controller_class& from;
    int firstSource;
    std::vector<source_program> sources;
    std::vector<std::pair<u16, int>> scenes;
    std::vector<int> mapIndex; // per source scene number: its pair in `scenes`, -1 none yet
    std::vector<int> destinations; // per source: where it went, -1 when skipped
    int pool = 0;
    bool warnings = true;
};
