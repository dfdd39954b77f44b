#pragma once
// The program's release, shown in the About box and written into the files
// that name the program that wrote them (never translated).

inline constexpr char programRelease[] = "3.4.1.1";
