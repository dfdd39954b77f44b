#pragma once
// The offset in minutes from which the sunrise and sunset table is computed:
// four minutes per degree of longitude, less an hour per hour of time zone.

// The product with the longitude uses the factor the controller's own table
// was made with (a hair above 4) and is truncated toward zero; for whole
// degrees from -180 to 180 that is exactly 4 x longitude.
double sunLongitudeFactor();
int sunOffsetMinutes(int longitude, int timeZone);
