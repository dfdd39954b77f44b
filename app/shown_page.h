#pragma once
// Indexes of the main window's tabs, fixed by its form: the outer tabs
// (`tabWidget_main`) and the inner ones of the Events (`tabWidget_events`),
// Active scenes (`tabWidget_actives`) and Settings (`tabWidget_settings`)
// pages.

enum main_tab { mtEvents, mtScenes, mtPrograms, mtSequences, mtMasks, mtVisual, mtActives, mtSettings };
enum events_tab { etInputs, etDmxIn, etClock, etInternal, etDelayed, etRemote, etDmxOut };
enum actives_tab { atSettings, atCompound };
enum settings_tab { stInputs, stDmxOut, stDmxIn, stRemote, stDescriptions, stOther };
