#pragma once
// Scaling of one stored time by the rescale factor of the whole show.

// The new value of a time field with the range min..max: a value outside the
// range (a marker such as 0, 0xFFFF or 0xFFFFF) comes back unchanged;
// otherwise value x factor, truncated toward zero and limited to min..max.
// The product is taken in extended precision and compared with the range
// before truncation; *ok becomes false when the result had to be limited.
unsigned scaleTime(unsigned value, unsigned min, unsigned max, float factor, bool* ok);
