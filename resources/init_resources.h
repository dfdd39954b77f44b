#pragma once
// The icons live in a static library, whose resource object the linker
// drops unless something refers to it: every executable that shows them
// calls this once, after the application object exists.

void initResources();
