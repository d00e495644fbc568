#pragma once
// A control drawn as one line of hyperlink text: its title, in text traits of its own, is
// highlighted while pressed and, released over it, tells the listeners (the value message)
// so that the window can open its URL. Shift-dragging drags the URL out as text.

#include "toolbox/framework/LControl.h"

#include <string>

class LStream;

class CURLPushButton : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("curl");

    // The settings as the resource data gives them, after the control's own: title and URL
    // (length-prefixed strings), text traits and hilite text traits (2 bytes each), use
    // hilite colour (1 byte), the hilite colour's red, green and blue (2 bytes each), the
    // cursor (2 bytes) and 16 reserved bytes; big-endian.
    CURLPushButton(PaneIDT paneID, Rect frame, MessageT valueMessage, LStream& data);
    // Makes the class known to windows built from resources (done when the program starts):
    // the pane's text is the title, its settings "url", "traits", "hilite-traits",
    // "use-hilite-color", "hilite-red", "hilite-green", "hilite-blue" and "cursor" the rest.
    static void RegisterClass();

    // The button has no value: always 0.
    void SetValue(SInt32 value) override;
    using LPane::GetDescriptor;
    using LPane::SetDescriptor;
    void GetDescriptor(unsigned char* title) const;
    // Replaces the title and redraws. The title is kept in Mac Roman, as the button draws it.
    void SetDescriptor(const unsigned char* title);
    void SetUTF8Descriptor(const std::string& title) override;
    std::string GetUTF8Descriptor() const override;
    void ClickSelf(const SMouseDownEvent& event) override;
    void AdjustMouseSelf(Point portPoint, const EventRecord& event,
                         toolbox::Region* mouseRegion) override;
    void DrawSelf() override;

    // The URL, or the title when the URL is empty.
    virtual std::string GetURL() const;
    // The same into a buffer of 256 bytes, length-prefixed.
    virtual void GetURL(unsigned char* buffer) const;
    virtual void SetURL(const unsigned char* url);
    void SetURL(const std::string& url) { mURL = url.substr(0, 255); }
    virtual SInt16 GetTextTraitsID() const { return mTextTraits; }
    virtual void SetTextTraitsID(SInt16 id) { mTextTraits = id; }
    // Negative: none.
    virtual SInt16 GetHiliteTextTraitsID() const { return mHiliteTextTraits; }
    virtual void SetHiliteTextTraitsID(SInt16 id) { mHiliteTextTraits = id; }
    virtual bool GetUseHiliteColor() const { return mUseHiliteColor; }
    virtual void SetUseHiliteColor(bool on) { mUseHiliteColor = on; }
    virtual void GetHiliteColor(RGBColor& colour) const { colour = mHiliteColor; }
    virtual void SetHiliteColor(const RGBColor& colour) { mHiliteColor = colour; }
    // Each 8-bit value fills both bytes of its channel.
    virtual void SetHiliteColor(unsigned char red, unsigned char green, unsigned char blue);
    virtual bool GetDoDragAndDrop() const { return mDoDragAndDrop; }
    virtual void SetDoDragAndDrop(bool on) { mDoDragAndDrop = on; }
    virtual SInt16 GetCursorID() const { return mCursor; }
    virtual void SetCursorID(SInt16 id) { mCursor = id; }
    // Drags the URL out as text, without the angle brackets of "<address>".
    virtual void CreateDragEvent(const SMouseDownEvent& event);

protected:
    void ActivateSelf() override { Refresh(); }
    void DeactivateSelf() override { Refresh(); }
    void HotSpotResult(SInt16 hotSpot) override;
    void HotSpotAction(SInt16 hotSpot, bool inside, bool wasInside) override;

private:
    // The title on one line in the frame, by the justification (the system's direction for
    // the default).
    void DrawTitle(SInt16 justification) const;

    std::string mTitle;
    SInt16 mTextTraits = 0;
    std::string mURL;
    SInt16 mHiliteTextTraits = -1;
    bool mUseHiliteColor = false;
    RGBColor mHiliteColor;
    SInt16 mCursor = 0;
    bool mDoDragAndDrop = true;
};
