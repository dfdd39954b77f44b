#pragma once
// The Visual Project page's field as a configuration file stores it: the
// background and sketch files with their divisors, and the area in mm. With
// no main window the page's initial values stand.

#include <QString>

struct project_field_values
{
    QString darkDivisor; // item data of the darkening entry; empty for "---"
    QString image; // background picture file
    QString paleDivisor; // item data of the brightening entry; empty for "---"
    QString outline; // sketch file
    int width = 1000; // mm
    int height = 1000; // mm
};
