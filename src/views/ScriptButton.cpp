/*
 * Loads a dropped script file and offers it to listeners, beeping and refusing when the file
 * cannot be read or loaded. HasScript separately sets the icon and menu items to show whether
 * there is a script.
 */
#include "views/ScriptButton.h"

#include "platform/CAppleScript.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"
#include "views/Drag.h"

#include <memory>

namespace {

constexpr OSType kCompiledScript = FourCC("osas");
constexpr OSType kText = FourCC("TEXT");
constexpr OSType kScriptEditor = FourCC("ToyS");

} // namespace

ScriptButton::ScriptButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
                           const std::string& title)
    : DropButton(paneID, frame, message, menuID, title, {kIcon, kHoverIcon, kCompiledScript}) {}

bool ScriptButton::FileIsAcceptable(OSType type, OSType creator) const {
    // Plain text passes only with the script editor's creator, while a file of type 0 passes
    // whatever its creator.
    return type == kCompiledScript || (type == kText && creator == kScriptEditor) || type == 0;
}

void ScriptButton::HasScript(bool has) {
    mHasFile = has;
    SetIcon(mNormalIcon);
    for (SInt16 item : {1, 3})
        EnableMenuItem(item, has);
    if (!has)
        SetDescriptor("Script: (drop script here)");
}

bool ScriptButton::Accept(FileDrag* drag, DragAttributes, const Rect&) {
    HFSFlavor info;
    if (!drag || !drag->GetFileInfo(info)) {
        SysBeep(1);
        return false;
    }
    try {
        // Loaded only: a dropped script runs when the user asks for it.
        auto script =
            std::make_unique<CAppleScript>(info.fileSpec, CAppleScript::kModeNeverInteract);
        // Inside the try, so an LException thrown by a listener also refuses the drop.
        BroadcastMessage(msg_ScriptDropped, &script);
    } catch (const LException&) {
        SysBeep(1);
        return false;
    }
    // Set after the broadcast, so the file's name replaces any descriptor a listener set
    // meanwhile.
    SetDescriptor("Script: " + info.fileSpec.name);
    return true;
}
