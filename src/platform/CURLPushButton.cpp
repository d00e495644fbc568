/*
 * Draws a line of link text, highlights it while pressed and hands its URL on by message or by
 * drag. Settings from a window resource are written to a stream that the constructor reads back,
 * so the writer in RegisterClass and the reader must agree on order and widths. A click either
 * starts a drag or goes to LControl, whose tracking comes back through HotSpotAction for the
 * highlight and HotSpotResult for the release. The title is kept as Mac Roman bytes and converted
 * at the UTF-8 methods.
 */
#include "platform/CURLPushButton.h"

#include "foundation/PString.h"
#include "foundation/UnicodeString.h"
#include "platform/StDC.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LDragTask.h"
#include "toolbox/framework/LStream.h"
#include "toolbox/framework/LView.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/framework/UCursor.h"
#include "toolbox/framework/UTextTraits.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/UTextDrawing.h"

#include <charconv>

namespace {

// One length byte and then that many bytes, so the result has 0 to 255 of them.
std::string ReadPascal(LStream& data) {
    UInt8 length = 0;
    data >> length;
    std::string text(length, '\0');
    data.ReadBlock(text.data(), length);
    return text;
}

void WritePascal(LStream& data, const std::string& text) {
    // Keeps the size within its single length byte: 300 would otherwise be written as 44 and the
    // reader would lose its place in the stream.
    const std::string cut = text.substr(0, 255);
    data << UInt8(cut.size());
    data.WriteBlock(cut.data(), SInt32(cut.size()));
}

SInt16 Setting(const toolbox::PaneResource& r, const char* name, SInt16 otherwise) {
    const auto found = r.extra.find(name);
    if (found == r.extra.end())
        return otherwise;
    int value = otherwise;
    const std::string& text = found->second;
    // On text that is not a number, or too large for an int, value keeps the default. Leading
    // digits are enough, so "12x" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    // Values above 32767 wrap to negative, and the colour settings depend on the way back: "65535"
    // becomes -1 here and 65535 again when the caller casts it to UInt16.
    return SInt16(value);
}

} // namespace

CURLPushButton::CURLPushButton(PaneIDT paneID, Rect frame, MessageT valueMessage, LStream& data)
    : LControl(paneID, frame, valueMessage) {
    mTitle = ReadPascal(data);
    mURL = ReadPascal(data);
    UInt8 useColour = 0;
    data >> mTextTraits >> mHiliteTextTraits >> useColour;
    mUseHiliteColor = useColour != 0;
    data >> mHiliteColor.red >> mHiliteColor.green >> mHiliteColor.blue >> mCursor;
    // Read only to leave the stream just past this button's data.
    char reserved[16];
    data.ReadBlock(reserved, sizeof reserved);
}

void CURLPushButton::RegisterClass() {
    // RegisterClass runs at program start and may be called again; the static keeps it to one
    // registration.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander*) {
                LHandleStream data;
                WritePascal(data, r.text);
                const auto url = r.extra.find("url");
                WritePascal(data, url == r.extra.end() ? std::string() : url->second);
                // The same order and sizes as the constructor reads. The default of -1 for the
                // hilite traits means none, so the highlight falls to the colour or to inversion.
                data << Setting(r, "traits", 0) << Setting(r, "hilite-traits", -1)
                     << UInt8(Setting(r, "use-hilite-color", 0) != 0)
                     << UInt16(Setting(r, "hilite-red", 0)) << UInt16(Setting(r, "hilite-green", 0))
                     << UInt16(Setting(r, "hilite-blue", 0)) << Setting(r, "cursor", 0);
                const char reserved[16] = {};
                data.WriteBlock(reserved, sizeof reserved);
                // Writing left the marker at the end; the constructor reads from the start.
                data.SetMarker(0);
                return std::make_unique<CURLPushButton>(r.paneID, r.frame, r.message, data);
            });
        return true;
    }();
    (void)registered;
}

namespace {
// Known to the pane registry as soon as the program holds the class.
[[maybe_unused]] const bool sRegistered = (CURLPushButton::RegisterClass(), true);
} // namespace

void CURLPushButton::SetValue(SInt32) { LControl::SetValue(0); }

void CURLPushButton::GetDescriptor(unsigned char* title) const {
    PString(mTitle).CopyTo(title, 256);
}

void CURLPushButton::SetDescriptor(const unsigned char* title) {
    SetDescriptor(std::string(PString(title).c_str()));
}

void CURLPushButton::SetUTF8Descriptor(const std::string& title) {
    // Cut after the conversion, so the limit counts Mac Roman characters of one byte each and
    // cannot split one.
    mTitle = UnicodeString::MacRomanFromUTF8(title).substr(0, 255);
    Refresh();
}

std::string CURLPushButton::GetUTF8Descriptor() const {
    return UnicodeString::UTF8FromMacRoman(mTitle);
}

std::string CURLPushButton::GetURL() const { return mURL.empty() ? mTitle : mURL; }

void CURLPushButton::GetURL(unsigned char* buffer) const { PString(GetURL()).CopyTo(buffer, 256); }

void CURLPushButton::SetURL(const unsigned char* url) { SetURL(std::string(PString(url).c_str())); }

void CURLPushButton::SetHiliteColor(unsigned char red, unsigned char green, unsigned char blue) {
    // Multiplying by 257 repeats the byte: 128 (0x80) becomes 32896 (0x8080), and 255 becomes
    // 65535, the full channel.
    mHiliteColor = RGBColor{UInt16(red * 257), UInt16(green * 257), UInt16(blue * 257)};
}

void CURLPushButton::DrawTitle(SInt16 justification) const {
    // The system's text runs left to right.
    const SInt16 just = justification == teFlushDefault ? SInt16(teFlushLeft) : justification;
    Rect frame;
    CalcLocalFrameRect(frame);
    const PString title(mTitle);
    UTextDrawing::DrawTruncatedWithJust(title.p_str(), frame, just);
}

void CURLPushButton::DrawSelf() {
    StQDAntiAliasing smooth(true);
    StTextState text;
    StPenState pen;
    StColorState colours;
    const SInt16 just = UTextTraits::SetPortTextTraits(mTextTraits);
    RGBColor fore;
    // Saves the colour that the text traits have just set, because ApplyForeAndBackColors may
    // replace it; it is set again before the title is drawn.
    GetForeColor(&fore);
    ApplyForeAndBackColors();
    // An inactive button is drawn halfway to white: a channel of 0 becomes 32767 and 65535 stays.
    // The sum is taken in 32 bits, as it can exceed 16.
    if (!IsActive())
        for (UInt16* c : {&fore.red, &fore.green, &fore.blue})
            *c = UInt16((UInt32(*c) + 65535) / 2);
    RGBForeColor(&fore);
    DrawTitle(just);
}

void CURLPushButton::HotSpotAction(SInt16, bool inside, bool wasInside) {
    // Draws only when the pointer crosses the edge. Repeating the xor drawing below would undo the
    // highlight.
    if (inside == wasInside)
        return;
    StQDAntiAliasing smooth(true);
    StTextState text;
    StPenState pen;
    StColorState colours;
    Rect frame;
    CalcLocalFrameRect(frame);
    // Hilite traits win over the hilite colour, and xor is the last resort. Other traits can
    // change the shape of the text, so the old title is erased first; the other two draw over it
    // in the same traits.
    if (inside && mHiliteTextTraits >= 0) {
        ApplyForeAndBackColors();
        EraseRect(&frame);
        DrawTitle(UTextTraits::SetPortTextTraits(mHiliteTextTraits));
    } else if (inside && mUseHiliteColor) {
        const SInt16 just = UTextTraits::SetPortTextTraits(mTextTraits);
        RGBForeColor(&mHiliteColor);
        DrawTitle(just);
    } else if (inside) {
        const SInt16 just = UTextTraits::SetPortTextTraits(mTextTraits);
        TextMode(srcXor);
        DrawTitle(just);
    } else {
        ApplyForeAndBackColors();
        EraseRect(&frame);
        DrawTitle(UTextTraits::SetPortTextTraits(mTextTraits));
    }
}

void CURLPushButton::HotSpotResult(SInt16 hotSpot) {
    // Passing inside as false and wasInside as true gets past the equality test and restores the
    // normal title before the listeners act on the message.
    HotSpotAction(hotSpot, false, true);
    BroadcastValueMessage();
}

void CURLPushButton::ClickSelf(const SMouseDownEvent& event) {
    if (mDoDragAndDrop && toolbox::Display::Get().HasDragAndDrop() &&
        (event.macEvent.modifiers & shiftKey)) {
        // CreateDragEvent works with the frame in local coordinates, so the superview is focused
        // first.
        if (LView* super = GetSuperView())
            super->FocusDraw();
        CreateDragEvent(event);
        return;
    }
    LControl::ClickSelf(event);
}

void CURLPushButton::CreateDragEvent(const SMouseDownEvent& event) {
    std::string url = GetURL();
    // "<a>" is dragged as "a"; "<>" stays whole, since stripping it would leave nothing to drag.
    if (url.size() > 2 && url.front() == '<' && url.back() == '>')
        url = url.substr(1, url.size() - 2);
    Rect frame;
    CalcLocalFrameRect(frame);
    LDragTask drag(event.macEvent, frame, 1, FourCC("TEXT"), url.data(), SInt32(url.size()), 0);
    drag.DoDrag();
}

void CURLPushButton::AdjustMouseSelf(Point, const EventRecord& event, toolbox::Region*) {
    if ((event.modifiers & shiftKey) && mDoDragAndDrop)
        UCursor::SetArrow();
    else
        UCursor::SetCursorID(mCursor);
}
