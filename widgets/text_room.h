#pragma once
// The room a control's text needs in the font it is drawn in, and the
// widening that gives it that room where a page was laid out for shorter
// texts. GUI thread only.

class QFontMetrics;
class QString;
class QWidget;

// The smallest font a text may be made to fit in, in points: the main
// window's 10 points less two. Below it a caption is no longer read at a
// glance; a text that needs less wraps instead, or its place grows.
constexpr double smallestLegiblePoints = 8.0;

// The widest line of a text in this font.
int widestLine(const QFontMetrics& fm, const QString& text);
// A text as a control shows it: mnemonic ampersands taken out.
QString withoutMnemonic(const QString& text);

// The width a label, push or tool button, check box, radio button, combo
// box (its widest item, in the closed box) or spin box (the texts at both
// ends of its range) needs to show its whole text; the control's own width
// for anything else.
int textRoom(const QWidget* w);

// Widens `w` to textRoom(w), keeping its left edge; never narrows it.
// Returns the pixels added.
int widenToText(QWidget* w);
