/*
 * Hands callers the installed hooks, or one shared do-nothing object otherwise.
 */
#include "run_hooks.h"

namespace {
RunHooks* installedHooks = nullptr;
}

RunHooks& runHooks()
{
    static RunHooks none;
    return installedHooks ? *installedHooks : none;
}

void setRunHooks(RunHooks* hooks) { installedHooks = hooks; }
