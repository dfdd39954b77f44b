#pragma once
// The font the main window gives the buttons of its hand-built pages; the
// rest of those pages keep the bold font of the tab widgets.

#include <QFont>

QFont pageFont();
