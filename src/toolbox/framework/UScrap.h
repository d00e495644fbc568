#pragma once
// The framework's scrap utilities: the classic clipboard by flavour, through the display
// backend. Every failure throws the framework exception with the system's result code.

#include "toolbox/framework/MacTypes.h"

namespace UScrap {
void ClearData();
// Copies the flavour into the handle (resized) when one is given; answers the data's size,
// 0 when the flavour is absent.
SInt32 GetData(OSType type, Handle data);
// Puts the bytes as that flavour; the other flavours stay.
void SetData(OSType type, const void* bytes, SInt32 length);
} // namespace UScrap
