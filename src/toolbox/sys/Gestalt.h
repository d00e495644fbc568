#pragma once
// What the system answers about itself by selector: its version, the version of the
// application interfaces and whether drag and drop is there. This system is always new
// enough for the program.

#include "toolbox/framework/MacTypes.h"

constexpr OSType gestaltSystemVersion = FourCC("sysv");
constexpr OSType gestaltCarbonVersion = FourCC("cbon");
constexpr OSType gestaltDragMgrAttr = FourCC("drag");
// The drag manager's attribute bit that says it is present.
constexpr SInt32 gestaltDragMgrPresent = 0;
constexpr OSErr gestaltUndefSelectorErr = -5551;

// The system version as binary-coded decimal (0x1049 for 10.4.9), the interfaces' version
// (0x160) and the drag manager's attributes; gestaltUndefSelectorErr for anything else,
// leaving the response as it was.
OSErr Gestalt(OSType selector, SInt32* response);
