#pragma once
// A page destroyed while it is shown is hidden by QWidget's own destructor,
// after the page's members are gone: the box that had the focus then loses
// it and sends its last edit to a slot of a half-destroyed page, which
// would write it into the configuration. Called first in the destructor of
// a page whose edits commit as a box loses focus: from then on nothing the
// page or its widgets send reaches any slot (`destroyed` still does, as
// Qt always sends it). GUI thread only.

class QWidget;

void silenceForTeardown(QWidget* page);
