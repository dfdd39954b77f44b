#pragma once
// What the main window redoes after a configuration was read, in order. A
// file brings new descriptions, extra entries and sequences, so its read
// also relabels the lists, recounts the programs and selects the first
// sequence; a read from the controller leaves those as they are. A clear
// reloads as a file read does.

#include <QList>

enum class reload_step {
    relabelScenes, // scene descriptions into the scene list
    programCount, // program list rows: 512 less the extra entries
    relabelPrograms, // program descriptions into the program list
    channelLimit, // "Output Channels Limit" := dmxOutCount
    delayTimes, // start-up and shut-down time edits := their tenths
    eventGeneration, // DMX output events range, then generation on or off
    settingsTies, // the tabs and the range the settings decide on other pages
    eventPages, // every events page made: its row kept, its pane and lines from the new show
    firstSequence, // the first sequence becomes current
    stepGrid, // the current program's step count, every cell redone
    refresh, // the page shown
};

enum class reload_source { file, controller };

QList<reload_step> reloadSteps(reload_source source);
