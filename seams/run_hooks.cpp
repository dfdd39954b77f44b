#include "run_hooks.h"

namespace {
RunHooks* installed = nullptr;
}

RunHooks& runHooks()
{
    static RunHooks none;
    return installed ? *installed : none;
}

void setRunHooks(RunHooks* hooks) { installed = hooks; }
