#pragma once
// The drop button of a note's sound: takes a sound file or a dragged sound, plays it, and
// broadcasts it to the window, which makes it the note's sound.

#include "views/DropButton.h"

class SoundButton : public DropButton {
public:
    static constexpr ClassIDT class_ID = FourCC("sbtn");
    // The parameter points to the sound's handle, which the button frees afterwards.
    static constexpr MessageT msg_SoundDropped = 3022;
    static constexpr ResIDT kIcon = 502, kHoverIcon = 503;

    SoundButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
                const std::string& title = {});

    virtual void HasSound(bool has);
    virtual bool CanEdit() const { return mCanEdit; }
    virtual void CanEdit(bool can) { mCanEdit = can; }

    using DropButton::Accept;
    using DropButton::IsAcceptable;
    bool IsAcceptable(FileDrag* drag) override;
    bool IsAcceptable(SoundDrag* drag) override;
    bool Accept(FileDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool Accept(SoundDrag* drag, DragAttributes attributes, const Rect& bounds) override;
    bool HasFile() const override { return mHasFile; }
    void PrepareMenu() override;
    // A sound file, whoever made it.
    bool FileIsAcceptable(OSType type, OSType creator) const override;

private:
    void Received(Handle sound);
};
