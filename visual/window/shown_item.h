#pragma once
// The item the visualisation shows outside design mode, numbered as the
// visual project keeps it: 0..3071 a scene, 3072 + 2 x range + set an
// active-scene level set (range 0..15, set 0 static, 1 in motion); a
// program step is its scene with the program and step beside it. Its texts
// for titles and the "Choose scene" action, and where its values lie.

#include <QString>

class zr733_controller_class;

namespace shown_item {

constexpr int lastScene = 3071;
constexpr int firstLevelSet = 3072;
constexpr int lastLevelSet = 3103;

inline bool isLevelSet(int item) { return item >= firstLevelSet && item <= lastLevelSet; }
inline int levelRange(int item) { return (item - firstLevelSet) / 2; }
inline int levelSet(int item) { return (item - firstLevelSet) % 2; }

// "Scene %1", "Program %1, step %2 (scene %3)" (program >= 0) or "Active
// compound scene (range %1, static|in motion)".
QString text(int item, int program, int step);
// "Choose scene no. (%1)", "Choose scene no. (%1/%2)" or "Choose range and
// mode (%1 static|in motion)".
QString chooseText(int item, int program, int step);
// The 512 levels of a level set in the configuration object.
quint8* levelSetValues(zr733_controller_class& controller, int item);

} // namespace shown_item
