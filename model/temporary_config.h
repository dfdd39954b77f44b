#pragma once
// Reading another configuration file into an editor's temporary
// configuration, the one the scene, mask and program editors copy from.
// GUI thread only.

#include <QString>

class zr733_controller_class;

// Reads `fileName` into `tmpDev`. An editor that holds none first has every
// editor's released (each holds a whole 2 MB image, so at most one lives),
// then builds its own. The temporary object leaves the run's visual
// project, the Visual Project page and the window title alone; the reader
// shows its messages as for any file. A file that does not load leaves no
// temporary configuration at all, so nothing half-read or stale can be
// copied: `tmpDev` is then null and the result false.
bool readTemporaryConfig(zr733_controller_class*& tmpDev, const QString& fileName);
