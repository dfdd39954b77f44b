#pragma once
// Indexes of the main window's outer tabs (`tabWidget_main`).

enum main_tab { mtEvents, mtScenes, mtPrograms, mtSequences, mtMasks, mtVisual, mtActives, mtSettings };
