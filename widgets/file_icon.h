#pragma once
// An icon read from its file only when it is first drawn or asked about:
// a window builds many actions whose icons show only once a menu opens, and
// decoding each image while the window is built is time the user waits.
// GUI thread only, as every icon.

#include <QIcon>

// The icon of the image file `path` (a resource or a file), read when first
// needed; a path with no file gives a null icon at once.
QIcon fileIcon(const QString& path);
