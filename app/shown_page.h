#pragma once
// Which page the main window reloads for the tabs shown: the outer tab and,
// for Events, Active scenes and Settings, the inner tab. Kept apart from the
// window so that the mapping can be checked without building pages.

// One value per page with a view of the configuration; `none` for the
// Visual Project page and for indexes without a page.
enum class shown_page {
    none,
    inputEvents,
    dmxInEvents,
    clockEvents,
    internalEvents,
    delayedEvents,
    rcEvents,
    dmxOutEvents,
    scenes,
    programs,
    sequences,
    masks,
    activeScenesConf,
    activeScenesEdit,
    inputsSettings,
    dmxOutSettings,
    dmxInSettings,
    rcSettings,
    descriptions,
    otherSettings,
};

// Indexes of `tabWidget_main`.
enum main_tab { mtEvents, mtScenes, mtPrograms, mtSequences, mtMasks, mtVisual, mtActives, mtSettings };

// The page for outer tab `mainIndex` and, where it has inner tabs, the inner
// tab `innerIndex` (ignored elsewhere).
shown_page pageToRefresh(int mainIndex, int innerIndex);
