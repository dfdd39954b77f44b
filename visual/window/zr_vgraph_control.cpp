// The visualisation window's way into the light control: the canvas's
// right click on a light and the selection changes of offline and live
// design come here. The light-control dialog and the "Light control by
// groups" menu are built on these three slots; until then they open and
// rebuild nothing.

#include "visual/window/zr_vgraph_class.h"

void zrVGraph_class::buildControlGroups() { }

void zrVGraph_class::designFxt(lightEffect*) { }

void zrVGraph_class::controlByGroup(efGroup*) { }
