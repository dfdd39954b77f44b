#pragma once
// Warm-ups the main window gives its pages while it idles, so that a user's
// first switch to a page costs what a later one does. GUI thread only.

class QWidget;

// Gives a page that is not on screen its first showing while the window
// idles: shows it (with the hidden pages around it, each at the place its
// stack gives the page it shows) and hides it again at once, its updates
// off, so that nothing is painted and the page shown stays as it was. Its widgets are then polished, laid out and measured
// (the row headers of long tables among them) before a user switches to
// it; that switch costs what any later one does. Nothing is done for a
// page already visible or in a window not on screen. True when the page
// was shown so.
bool preShowPage(QWidget* page);

// Paints a page that is not on screen once, into an image thrown away, while
// the window idles: the glyphs of its texts, its fonts' shaping tables and
// the style's pictures of its frames and buttons are then made before a
// user's first switch to it, which would otherwise make them while the user
// waits. The page stays hidden; nothing on screen changes. Nothing is done
// for a page already visible or in a window not on screen. True when the
// page was painted.
bool paintPageUnseen(QWidget* page);
