/*
 * Loads a file into the caller's temporary configuration, reusing the object already there.
 */
#include "temporary_config.h"

#include "seams/run_hooks.h"
#include "zr733_controller_class.h"

bool readTemporaryConfig(zr733_controller_class*& tmpDev, const QString& fileName)
{
    if (!tmpDev) {
        runHooks().releaseTemporaryConfigs();
        tmpDev = new zr733_controller_class;
    }
    if (tmpDev->read_confDataFromFile(fileName) == ConfigReadResult::Loaded)
        return true;
    // A reused object goes too, with whatever an earlier read left in it.
    delete tmpDev;
    tmpDev = nullptr;
    return false;
}
