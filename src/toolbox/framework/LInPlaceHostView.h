#pragma once
// A pane that shows one line of text and edits it where it stands: a click opens an edit field
// over the pane with its text, and when the editing ends (Return, a press elsewhere, another
// commander taking the keys, or EndEditing) the field's text becomes the pane's, the field
// goes, and the pane broadcasts its value message with itself as parameter. The pane's own
// descriptor holds at most 255 characters, cut at a character.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LView.h"

#include <memory>
#include <string>

class LCommander;
class LInPlaceEditField;
namespace toolbox {
struct PaneResource;
}

class LInPlaceHostView : public LView, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("iphv");
    // The most characters the descriptor and, unless set otherwise, the field hold.
    static constexpr SInt16 kDescriptorLimit = 255;
    // The field-attribute bit of a field drawn with a box around it.
    static constexpr UInt8 kFieldHasBox = 0x80;

    // The field's keys come from the commander and go back to it.
    LInPlaceHostView(PaneIDT paneID, Rect frame, LCommander* commander, MessageT valueMessage = 0);
    // From the window description: its message, its "maxchars" (the field's limit), "traits"
    // (the text traits' id) and "box" (1 when the field has a box).
    LInPlaceHostView(const toolbox::PaneResource& resource, LCommander* commander);
    ~LInPlaceHostView() override;

    void SetUTF8Descriptor(const std::string& text) override;

    MessageT GetValueMessage() const { return mValueMessage; }
    void SetValueMessage(MessageT message) { mValueMessage = message; }
    // The most characters the field holds.
    SInt16 GetEditLimit() const { return mEditLimit; }
    void SetEditLimit(SInt16 chars) { mEditLimit = chars; }
    ResIDT GetTextTraitsID() const { return mTextTraitsID; }
    void SetTextTraitsID(ResIDT id) { mTextTraitsID = id; }
    UInt8 GetFieldAttributes() const { return mFieldAttributes; }
    void SetFieldAttributes(UInt8 attributes) { mFieldAttributes = attributes; }
    bool FieldHasBox() const { return (mFieldAttributes & kFieldHasBox) != 0; }
    LCommander* GetCommander() const { return mCommander; }
    void SetCommander(LCommander* commander) { mCommander = commander; }

    // The field while one is open.
    LInPlaceEditField* GetEditField() const { return mEditField; }
    bool IsEditing() const { return mEditField != nullptr; }

    // Opens the field over the pane, holding the descriptor, all of it selected, and makes it
    // the target. Nothing while one is open.
    virtual void SpawnInPlaceEditor();
    // Ends the open field's editing; nothing without one.
    virtual void EndEditing();
    // The field's editing ended: its text becomes the pane's, the field leaves the pane tree,
    // and the value message goes out.
    virtual void EditFieldDone(LInPlaceEditField* field);
    // A hook for the field's font, called as it opens.
    virtual void ChooseFontFor(LInPlaceEditField*) {}

    // Forgets the field when it is the pane removed.
    std::unique_ptr<LPane> RemoveSubPane(LPane* pane) override;
    void ResizeFrameTo(SInt16 width, SInt16 height) override;
    // The descriptor on one line in the text traits, clipped to the frame.
    void DrawSelf() override;
    void ClickSelf(const SMouseDownEvent& event) override;

private:
    MessageT mValueMessage = 0;
    SInt16 mEditLimit = kDescriptorLimit;
    ResIDT mTextTraitsID = 0;
    UInt8 mFieldAttributes = 0;
    LCommander* mCommander = nullptr;        // not owned
    LInPlaceEditField* mEditField = nullptr; // a subpane while it is open
    // The field last closed. Its ending may run inside its own call (a key it handles, the
    // target switch away from it), so it is destroyed only when the next one opens or the
    // pane goes.
    std::unique_ptr<LPane> mClosedField;
};
