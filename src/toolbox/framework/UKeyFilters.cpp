/*
 * Sorts a key event's character code into the kind of editing it asks of a text field.
 */
#include "toolbox/framework/UKeyFilters.h"

EKeyStatus UKeyFilters::PrintingCharField(const EventRecord& event) {
    return PrintingChar(UInt8(event.message & charCodeMask));
}

EKeyStatus UKeyFilters::PrintingChar(UInt8 character) {
    switch (character) {
    case 0:
        return EKeyStatus::keyStatus_Ignore;
    case kBackspaceCharCode:
        return EKeyStatus::keyStatus_TEDelete;
    case kLeftArrowCharCode:
    case kRightArrowCharCode:
    case kUpArrowCharCode:
    case kDownArrowCharCode:
        return EKeyStatus::keyStatus_TECursor;
    case kDeleteCharCode:
    case kHomeCharCode:
    case kEndCharCode:
    case kPageUpCharCode:
    case kPageDownCharCode:
        return EKeyStatus::keyStatus_ExtraEdit;
    case kReturnCharCode:
    case kEnterCharCode:
    case kTabCharCode:
    case kEscapeCharCode:
    case kFunctionKeyCharCode:
        return EKeyStatus::keyStatus_PassUp;
    default:
        // Codes named above never get here. Of the rest, those below 0x20 are refused and those
        // from 0x20 to 0xFF, accented characters included, count as typing.
        return character < 0x20 ? EKeyStatus::keyStatus_Reject : EKeyStatus::keyStatus_Input;
    }
}
