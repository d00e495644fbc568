/*
 * Answers each known selector with a constant; the null check comes first, so a null response gets
 * paramErr whatever the selector.
 */
#include "toolbox/sys/Gestalt.h"

OSErr Gestalt(OSType selector, SInt32* response) {
    if (response == nullptr)
        return paramErr;
    switch (selector) {
    case gestaltSystemVersion:
        *response = 0x1049;
        return noErr;
    case gestaltCarbonVersion:
        *response = 0x160;
        return noErr;
    case gestaltDragMgrAttr:
        *response = 1 << gestaltDragMgrPresent;
        return noErr;
    default:
        return gestaltUndefSelectorErr;
    }
}
