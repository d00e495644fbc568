#pragma once
// The numbers of the commands that act on the notes a window shows, as the menus carry them.

#include "toolbox/framework/LCommander.h"

namespace NoteCommands {

enum : CommandT {
    cmd_BorderItem = 202,
    cmd_BadgeItem = 205,
    cmd_FillItem = 211,
    cmd_Bold = 402,
    cmd_Duplicate = 1048,
    cmd_Explode = 1077,
    cmd_CopyMapImage = 1080,
    cmd_MoveEarlier = 1201,
    cmd_MoveLater = 1202,
    cmd_Expand = 1203,
    cmd_Collapse = 1204,
    cmd_ExpandView = 1206,
    cmd_Hoist = 1232,
    cmd_Unhoist = 1233,
    cmd_MoveFirst = 1242,
    cmd_MoveLast = 1243,
    cmd_ExpandAll = 1244,
    cmd_EditTitle = 1246,
    cmd_Strike = 1248,
};

// The check character of a ticked item.
constexpr UInt16 kCheck = 0x12;

} // namespace NoteCommands
