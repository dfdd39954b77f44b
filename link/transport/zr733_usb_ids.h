#pragma once
// The controller's USB identity. The simulator presents the same pair.

#include <QtGlobal>

constexpr quint16 zr733VendorId = 0x20A0;
constexpr quint16 zr733ProductId = 0x0733;
constexpr int deviceTypeZr733 = 733;
constexpr const char* factoryDefaultSerial = "02DD0000-0000";
