#pragma once
// The presentation modes of the visualisation window; the mode actions of
// its "Light presentation" menu stand in this order.

enum lightModes { lmDesign = -1, lmAllOn = 0, lmOffline, lmLiveShow, lmLiveDesign, lmCompound, lmAllOff };
