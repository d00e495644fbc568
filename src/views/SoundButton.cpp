/*
 * Brings a dropped sound file and a dragged sound to the same form, a handle, and passes both to
 * Received, which broadcasts it and then plays it. Each Accept holds the handle in a StHandleBlock
 * while Received runs, so listeners may use it only during the broadcast. Edit permission is
 * tested in IsAcceptable and not again in Accept.
 */
#include "views/SoundButton.h"

#include "platform/USound.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/sys/ResourceFork.h"
#include "toolbox/sys/SoundChannel.h"
#include "views/Drag.h"

namespace {

constexpr OSType kSoundFileType = FourCC("sfil");
constexpr OSType kSoundType = FourCC("snd ");

} // namespace

SoundButton::SoundButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
                         const std::string& title)
    : DropButton(paneID, frame, message, menuID, title, {kIcon, kHoverIcon, kSoundType}) {}

void SoundButton::HasSound(bool has) {
    mHasFile = has;
    SetIcon(mNormalIcon);
    for (SInt16 item : {1, 4, 6})
        EnableMenuItem(item, has);
}

bool SoundButton::FileIsAcceptable(OSType type, OSType) const { return type == kSoundFileType; }

bool SoundButton::IsAcceptable(FileDrag* drag) {
    return CanEdit() && DropButton::IsAcceptable(drag);
}

bool SoundButton::IsAcceptable(SoundDrag*) { return CanEdit(); }

// The broadcast comes first, and the same handle is read again for playing, so a listener must
// neither dispose of it nor keep the pointer, which is to this call's parameter.
void SoundButton::Received(Handle sound) {
    BroadcastMessage(msg_SoundDropped, &sound);
    // Played once, to the end, before the drop completes.
    toolbox::SoundChannel channel;
    USound::ReportPlayError(channel.PlayToEnd(HandleToString(sound)));
}

bool SoundButton::Accept(FileDrag* drag, DragAttributes, const Rect&) {
    HFSFlavor info;
    if (!drag || !drag->GetFileInfo(info))
        return false;
    // The sound comes from the resource fork kept in the file's AppleDouble sidecar, as its first
    // 'snd ' resource (indexes start at 1); without one, nothing is broadcast.
    const auto sidecar = toolbox::AppleDouble::ReadFor(info.fileSpec.Path());
    if (!sidecar || !sidecar->HasResourceFork())
        return false;
    const auto sound = toolbox::ResourceFork::FindIndexed(sidecar->ResourceFork(), kSoundType, 1);
    if (!sound)
        return false;
    StHandleBlock handle(NewHandleFrom(*sound));
    Received(handle.Get());
    return true;
}

bool SoundButton::Accept(SoundDrag* drag, DragAttributes, const Rect&) {
    // Freed here as a dropped file's sound is: a listener that keeps the sound copies it.
    StHandleBlock sound(drag ? drag->GetSound() : nullptr);
    if (!sound.Get())
        return false;
    Received(sound.Get());
    return true;
}

void SoundButton::PrepareMenu() {
    EnableMenuItem(5, CanPaste());
    EnableMenuItem(6, CanEdit());
    EnableMenuItem(8, CanEdit());
}
