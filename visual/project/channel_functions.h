#pragma once
// The codes a fixtures library gives a fixture's figure, anchor and
// channels, with the letters that name the channel functions, and the rule
// that turns a library "channel" element into its function code.

#include <QString>

class xml_node;

enum fixtureShapes { shapeLine = 0, shapeCircle = 1, shapeFountain = 2 };

enum fixtureAnchors { anchorNone = 0, anchorLeftUp = 1, anchorLeftDown = 2, anchorRightUp = 3, anchorRightDown = 4 };

enum channelFunctions {
    fnRed = 0,
    fnGreen = 1,
    fnBlue = 2,
    fnMixed = 3,
    fnDimmer = 4,
    fnFilterRed = 5,
    fnFilterGreen = 6,
    fnFilterBlue = 7,
    fnFilterMixed = 8,
    fnSpring = 9,
    fnSpringSwitch = 10,
    fnCount = 11
};

// The letter of function code c is character c.
extern const QString functionLetters; // "RGBMDrgbmSW"

// "line" (and anything else) 0, "circle" and "ellipse" 1, "fountain" 2.
int shapeCode(const QString* shape);
// "left_up" 1 .. "right_down" 4, anything else 0.
int anchorCode(const QString* anchor);
// The function code of a library "channel" element, or -1 when it has none
// (no "function" leaf, an unknown function, or a brightness or filter
// channel without a "color" leaf).
int channelFunctionCode(const xml_node& channel);
