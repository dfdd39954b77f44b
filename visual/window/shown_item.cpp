/*
 * Turns an item number into window texts or a pointer to its level values. Level sets are tested
 * first, so program and step matter only for scenes.
 */
#include "visual/window/shown_item.h"

#include "model/zr733_controller_class.h"

#include <QCoreApplication>

namespace shown_item {

namespace {
QString setWord(int item)
{
    return levelSet(item) ? QCoreApplication::translate("zrVGraph_class", "in motion")
                          : QCoreApplication::translate("zrVGraph_class", "static");
}
} // namespace

QString text(int item, int program, int step)
{
    if (isLevelSet(item))
        return QCoreApplication::translate("zrVGraph_class", "Active compound scene (range %1, %2)")
            .arg(levelRange(item) + 1)
            .arg(setWord(item));
    // Numbers are kept from 0 and shown from 1: program 0, step 4, item 9 reads "Program 1, step 5
    // (scene 10)"; a negative program means a plain scene.
    if (program >= 0)
        return QCoreApplication::translate("zrVGraph_class", "Program %1, step %2 (scene %3)")
            .arg(program + 1)
            .arg(step + 1)
            .arg(item + 1);
    return QCoreApplication::translate("zrVGraph_class", "Scene %1").arg(item + 1);
}

QString chooseText(int item, int program, int step)
{
    if (isLevelSet(item))
        return QCoreApplication::translate("zrVGraph_class", "Choose range and mode (%1 %2)")
            .arg(levelRange(item) + 1)
            .arg(setWord(item));
    if (program >= 0)
        return QCoreApplication::translate("zrVGraph_class", "Choose scene no. (%1/%2)").arg(program + 1).arg(step + 1);
    return QCoreApplication::translate("zrVGraph_class", "Choose scene no. (%1)").arg(item + 1);
}

// The item must satisfy isLevelSet(), or an index leaves 0..15 or 0..1: 3077 gives range 5 / 2 =
// 2, set 5 % 2 = 1.
quint8* levelSetValues(zr733_controller_class& controller, int item)
{
    return controller.activeSceneLevels[levelRange(item)][levelSet(item)];
}

} // namespace shown_item
