#pragma once
// The bevel button with which a note's window shows the note's file and takes a new one: a
// file or folder dropped on it is announced to the window, which stores it in the note and
// sets the button again; its pop-up menu opens, clears or chooses the file (the window acts on
// the item numbers).

#include "views/DropButton.h"

class SFile;
struct FSSpec;

namespace toolbox {
struct PaneResource;
}

class FileButton : public DropButton {
public:
    static constexpr ClassIDT class_ID = FourCC("flbt");
    // A drop: the parameter points to the dropped item's FSSpec, valid during the broadcast.
    static constexpr MessageT msg_FileDropped = 3044;
    // The icons with a file; the base shows the two higher ones without.
    static constexpr ResIDT kIcon = 523, kHoverIcon = 524;
    static constexpr ResIDT kMenuID = 523;
    // Menu items; item 2 is a separator.
    static constexpr SInt16 kOpenItem = 1, kClearItem = 3, kChooseItem = 4;
    static constexpr std::size_t kTitleCharacters = 255;

    FileButton(PaneIDT paneID, Rect frame, MessageT message, ResIDT menuID,
               const std::string& title = {});
    explicit FileButton(const toolbox::PaneResource& resource);
    static void RegisterClass();

    bool HasFile() const override { return mHasFile; }
    virtual void HasFile(bool has);
    // Names the file in the menu's first item and in the title; whether the button holds a
    // file is the owner's to say (HasFile).
    virtual void Set(const FSSpec& spec);
    virtual void Set(const SFile& file);

    using DropButton::Accept;
    bool Accept(FileDrag* drag, DragAttributes attributes, const Rect& bounds) override;

private:
    void SetItemText(SInt16 item, const std::string& utf8);
};
