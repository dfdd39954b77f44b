// The visualisation window's keys: F5 redraws; + and - step through the
// shown program, or through the scenes (level sets in compound mode), and
// with Ctrl copy the shown item over the next or previous one.

#include "visual/window/zr_vgraph_class.h"

#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "visual/project/v_project.h"
#include "visual/window/shown_item.h"

#include <QKeyEvent>

#include <cstring>

void zrVGraph_class::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        setZoom(zoom);
        placeFixtures();
        return;
    }
    const bool plus = event->key() == Qt::Key_Plus;
    if (!plus && event->key() != Qt::Key_Minus)
        return;
    if (designMode || !vis_project || !zr733_controller
        || (lightMode != lmOffline && lightMode != lmLiveDesign && lightMode != lmCompound))
        return;
    v_project* p = vis_project;
    // A level set is never a program step: in compound mode the keys step
    // the level sets even when a program was shown before.
    if (p->pgmNo >= 0 && lightMode != lmCompound) {
        const program_list& programs = zr733_controller->programList;
        const int steps = programs.stepCount(p->pgmNo);
        if (steps <= 0)
            return;
        int step = plus ? p->stepNo + 1 : p->stepNo - 1;
        if (step >= steps)
            step = plus ? 0 : steps - 1;
        if (step < 0)
            step = steps - 1;
        const int sc = programs.scene(p->pgmNo, step);
        if (sc < 0 || sc > shown_item::lastScene)
            return;
        p->stepNo = step;
        p->scNo = sc;
        changeScNo(sc, p->pgmNo, step);
        return;
    }
    stepItem(plus, event->modifiers() & Qt::ControlModifier);
}

void zrVGraph_class::stepItem(bool forward, bool copy)
{
    v_project* p = vis_project;
    const bool levelSets = lightMode == lmCompound;
    const int first = levelSets ? shown_item::firstLevelSet : 0;
    const int last = levelSets ? shown_item::lastLevelSet : shown_item::lastScene;
    const int current = qBound(first, p->scNo, last);
    int target = forward ? current + 1 : current - 1;
    if (target > last)
        target = first;
    if (target < first)
        target = last;
    if (copy) {
        const QString text = levelSets
            ? tr("Do you really want to replace compound scene #%1\nwith compound scene #%2 ?")
                  .arg(target - shown_item::lastScene)
                  .arg(current - shown_item::lastScene)
            : tr("Do you really want to replace scene #%1\nwith scene #%2 ?").arg(target + 1).arg(current + 1);
        const int answer
            = prompt().choice(Prompt::Question, this, tr("Attention!"), text, { tr("Cancel"), tr("Yes, I do!") }, 0, 0);
        if (answer != 1)
            return;
        if (levelSets)
            std::memcpy(shown_item::levelSetValues(*zr733_controller, target),
                shown_item::levelSetValues(*zr733_controller, current), img::channelCount);
        else
            std::memcpy(zr733_controller->confData + img::sceneLevel(target, 0),
                zr733_controller->confData + img::sceneLevel(current, 0), img::channelCount);
    }
    p->scNo = target;
    changeScNo(target, -1, -1);
}
