/*
 * Forwards text operations to an engine instance that a subclass hands over through AdoptWEHandle;
 * until then WE() throws. Operations on the selection fetch its range first and then work on that
 * range. SetStyle and SetRuler collect tagged values in an AttributeList and send them in one
 * SetAttributes call. UserChangedText is called from SetAlignment, SetAttributes, UseStyleScrap
 * and UseText; the other editing calls just pass on the engine's result. Page counting and page
 * printing use the stored print session instead of the instance, so NewWastePrintSession has to
 * come first.
 */
#include "text/WText.h"

#include "platform/PColor.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/CGColor.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/Region.h"
#include "toolbox/sys/Memory.h"

#include <string>
#include <vector>

using toolbox::GetUInt32BE;
using toolbox::PutUInt16BE;
using toolbox::PutUInt32BE;

namespace {

// An attribute list as the engine takes it: values as big-endian bytes.
class AttributeList {
public:
    // Both vectors grow together, so a tag and its value share one index. ApplyTo relies on this
    // when it hands the engine parallel arrays.
    void Add(OSType tag, std::string bytes) {
        mTags.push_back(tag);
        mValues.push_back(std::move(bytes));
    }
    void Add16(OSType tag, UInt16 value) {
        // The string fixes the value's length at two bytes, which ApplyTo later reports as its
        // size. For example, 0x0102 is stored as the bytes 01 02 on any host.
        std::string b(2, '\0');
        PutUInt16BE(b.data(), value);
        Add(tag, std::move(b));
    }
    void Add32(OSType tag, UInt32 value) {
        std::string b(4, '\0');
        PutUInt32BE(b.data(), value);
        Add(tag, std::move(b));
    }
    OSErr ApplyTo(WText& text, SInt32 start, SInt32 end) const {
        // These arrays point into mValues, so they hold only while the list is unchanged, which
        // lasts for this call. An empty list still goes through with a count of 0, and
        // SetAttributes then calls UserChangedText as usual.
        std::vector<const void*> values;
        std::vector<std::size_t> sizes;
        for (const std::string& v : mValues) {
            values.push_back(v.data());
            sizes.push_back(v.size());
        }
        return text.SetAttributes(start, end, UInt32(mTags.size()), mTags.data(), values.data(),
                                  sizes.data());
    }

private:
    std::vector<OSType> mTags;
    std::vector<std::string> mValues;
};

} // namespace

// One deleter type serves both owning pointers, and the overload is picked by the handle's type.
// unique_ptr calls a deleter only for a non-null pointer, so neither dispose call gets null.
void WText::Disposer::operator()(WEReference we) const { WEDispose(we); }
void WText::Disposer::operator()(WEPrintSession session) const { WEDisposePrintSession(session); }

WText::WText() = default;

WText::~WText() {
    mWE.reset();
    mPrintSession.reset();
}

void WText::AdoptWEHandle(WEReference we) { mWE.reset(we); }

WEReference WText::WE() const {
    if (mWE == nullptr)
        Throw_(err_AssertFailed);
    return mWE.get();
}

Handle WText::GetText() {
    // Taken before the handle is allocated, so a missing instance throws with nothing to free.
    WEReference we = WE();
    // Holds the new handle while the stream may fail; Release then passes ownership to the caller.
    StHandleBlock text(NewHandle(0));
    ThrowIfOSErr_(WEStreamRange(0, WEGetTextLength(we), FourCC("TEXT"), 0, text.Get(), we));
    return text.Release();
}

SInt8 WText::GetChar(SInt32 offset) { return WEGetChar(offset, WE()); }
SInt32 WText::GetTextLength() { return WEGetTextLength(WE()); }

SInt32 WText::GetHeight(SInt32 firstLine, SInt32 lastLine) {
    return WEGetHeight(firstLine, lastLine, WE());
}

// SetAlignment, SetStyle and the SetRuler without a range take their range from this virtual
// method, so an override redirects them too.
void WText::GetTextSelection(SInt32& start, SInt32& end) { WEGetSelection(&start, &end, WE()); }
void WText::GetDestRect(LongRect& rect) { WEGetDestRect(&rect, WE()); }
void WText::GetViewRect(LongRect& rect) { WEGetViewRect(&rect, WE()); }
bool WText::IsActive() { return WEIsActive(WE()); }
SInt32 WText::OffsetToLine(SInt32 offset) { return WEOffsetToLine(offset, WE()); }

void WText::GetLineRange(SInt32 line, SInt32& start, SInt32& end) {
    WEGetLineRange(line, &start, &end, WE());
}

SInt32 WText::CountLines() { return WECountLines(WE()); }
SInt32 WText::OffsetToRun(SInt32 offset) { return WEOffsetToRun(offset, WE()); }

void WText::GetRunRange(SInt32 run, SInt32& start, SInt32& end) {
    WEGetRunRange(run, &start, &end, WE());
}

SInt32 WText::CountRuns() { return WECountRuns(WE()); }
UInt16 WText::GetClickCount() { return WEGetClickCount(WE()); }
void WText::SetTextSelection(SInt32 start, SInt32 end) { WESetSelection(start, end, WE()); }
void WText::SetDestRect(const LongRect& rect) { WESetDestRect(&rect, WE()); }
void WText::SetViewRect(const LongRect& rect) { WESetViewRect(&rect, WE()); }

OSErr WText::MatchAttributes(SInt32 start, SInt32 end, OSType tag, std::size_t valueSize,
                             UInt32 count, const void* values, Boolean& present,
                             Boolean& continuous) {
    return WEMatchAttributes(start, end, tag, valueSize, count, values, &present, &continuous,
                             WE());
}

OSErr WText::SetOneAttribute(SInt32 start, SInt32 end, OSType tag, const void* value,
                             std::size_t size) {
    return WESetOneAttribute(start, end, tag, value, size, WE());
}

OSErr WText::GetOneAttribute(SInt32 offset, OSType tag, void* value, std::size_t size) {
    return WEGetOneAttribute(offset, tag, value, size, WE());
}

SInt32 WText::GetOffset(const LongPt& point, SInt8& edge) {
    return WEGetOffset(&point, &edge, WE());
}

void WText::GetPoint(SInt32 offset, SInt16 direction, LongPt& point, SInt16& lineHeight) {
    WEGetPoint(offset, direction, &point, &lineHeight, WE());
}

void WText::FindWord(SInt32 offset, SInt16 edge, SInt32& start, SInt32& end) {
    WEFindWord(offset, edge, &start, &end, WE());
}

void WText::FindLine(SInt32 offset, SInt16 edge, SInt32& start, SInt32& end) {
    WEFindLine(offset, edge, &start, &end, WE());
}

void WText::FindParagraph(SInt32 offset, SInt16 edge, SInt32& start, SInt32& end) {
    WEFindParagraph(offset, edge, &start, &end, WE());
}

OSErr WText::CopyRangeAs(OSType textFlavor, SInt32 start, SInt32 end, Handle text, Handle styles,
                         Handle objects) {
    // A null styles or objects handle means that flavour is not wanted and is skipped. Each stream
    // goes through the virtual StreamRange, so an override there affects CopyRange and
    // CopyRangeUnicode, but not GetText, which calls the engine itself.
    OSErr err = StreamRange(start, end, textFlavor, 0, text);
    if (styles != nullptr)
        err = StreamRange(start, end, FourCC("styl"), 0, styles);
    if (objects != nullptr)
        err = StreamRange(start, end, FourCC("SOUP"), 0, objects);
    return err;
}

OSErr WText::CopyRange(SInt32 start, SInt32 end, Handle text, Handle styles, Handle objects, Handle,
                       Handle) {
    return CopyRangeAs(FourCC("TEXT"), start, end, text, styles, objects);
}

OSErr WText::CopyRangeUnicode(SInt32 start, SInt32 end, Handle text, Handle styles, Handle objects,
                              Handle, Handle) {
    return CopyRangeAs(FourCC("UTF8"), start, end, text, styles, objects);
}

void WText::SetAlignment(SInt16 alignment) {
    const OSType value = alignment == 1    ? FourCC("cent")
                         : alignment == -1 ? FourCC("rght")
                                           : FourCC("left");
    char bytes[4];
    // The four-character code goes in as big-endian bytes, the same form GetAlignment decodes.
    // SetAlignment(1) stores 'cent' and reads back as 1; SetAlignment(5) stores 'left' and reads
    // back as 0.
    PutUInt32BE(bytes, value);
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    SetOneAttribute(start, end, FourCC("pjst"), bytes, sizeof bytes);
    // SetOneAttribute does not announce the change, unlike SetAttributes, so it is done here.
    UserChangedText();
}

SInt16 WText::GetAlignment() {
    char bytes[4] = {};
    // Reads at the selection start, so a selection spanning differently aligned paragraphs reports
    // the first one's. A failed read counts as left.
    if (GetOneAttribute(-1, FourCC("pjst"), bytes, sizeof bytes) != noErr)
        return 0;
    switch (GetUInt32BE(bytes)) {
    case FourCC("cent"):
        return 1;
    case FourCC("rght"):
        return -1;
    default:
        return 0;
    }
}

void WText::CalText() { WECalText(WE()); }
void WText::Update(toolbox::Region* region) { WEUpdate(region, WE()); }
void WText::Scroll(SInt32 dh, SInt32 dv) { WEScroll(dh, dv, WE()); }
void WText::SelView() { WESelView(WE()); }
void WText::DoActivate() { WEActivate(WE()); }
void WText::DoDeactivate() { WEDeactivate(WE()); }
OSErr WText::Key(char16_t character, UInt16 modifiers) { return WEKey(character, modifiers, WE()); }

void WText::Click(const LongPt& point, UInt16 modifiers, UInt32 when) {
    WEClick(&point, modifiers, when, WE());
}

bool WText::AdjustCursor(const LongPt& point, toolbox::Region* region) {
    return WEAdjustCursor(&point, region, WE());
}

void WText::Idle(UInt32& sleepTime) { WEIdle(&sleepTime, WE()); }
OSErr WText::Delete() { return WEDelete(WE()); }

OSErr WText::SetStyle(SInt16 mode, const TextStyle& style) {
    AttributeList list;
    if (mode & kWTextSetFont)
        list.Add16(FourCC("font"), UInt16(style.tsFont));
    // The size travels as 16.16 fixed point: 12 points become 12 << 16, or 0x000C0000.
    if (mode & kWTextSetSize)
        list.Add32(FourCC("ptsz"), UInt32(style.tsSize) << 16);
    if (mode & kWTextSetColor) {
        // Three 16-bit channels packed in the order red, green, blue, six bytes in all.
        std::string rgb(6, '\0');
        PutUInt16BE(rgb.data(), style.tsColor.red);
        PutUInt16BE(rgb.data() + 2, style.tsColor.green);
        PutUInt16BE(rgb.data() + 4, style.tsColor.blue);
        list.Add(FourCC("colr"), std::move(rgb));
    }
    if (mode & kWTextSetFace) {
        // The array order must match the face bits: index 0 is tested with 1, index 1 with 2 and
        // index 2 with 4.
        const OSType faces[] = {FourCC("bold"), FourCC("ital"), FourCC("undl")};
        for (int bit = 0; bit < 3; ++bit) {
            const bool set = (style.tsFace & (1 << bit)) != 0;
            char value = set ? 1 : 0;
            // When toggling, a requested face is flipped and an unrequested one keeps its
            // typing-style value. With bold and italic on and only bold requested, bold becomes 0,
            // italic 1 and underline 0. Without toggling the same request gives 1, 0, 0, so
            // unrequested faces are switched off.
            if (mode & kWTextToggleFace) {
                // Starts at 0 so that a read that stores nothing counts as the face being off.
                char current = 0;
                GetOneAttribute(-2, faces[bit], &current, 1);
                value = set ? char(current == 0) : char(current != 0);
            }
            // All three faces are sent, requested or not, so the whole selection ends up uniform
            // in each.
            list.Add(faces[bit], std::string(1, value));
        }
    }
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    return list.ApplyTo(*this, start, end);
}

OSErr WText::SetAttributes(SInt32 start, SInt32 end, UInt32 count, const OSType* tags,
                           const void* const* values, const std::size_t* sizes) {
    // The status is kept so that UserChangedText can run before returning; it runs whether or not
    // the engine reported an error.
    const OSErr err = WESetAttributes(start, end, count, tags, values, sizes, WE());
    UserChangedText();
    return err;
}

OSErr WText::UseStyleScrap(Handle styles) {
    const OSErr err = WEUseStyleScrap(styles, WE());
    UserChangedText();
    return err;
}

OSErr WText::UseText(Handle text) {
    const OSErr err = WEUseText(text, WE());
    UserChangedText();
    return err;
}

OSErr WText::Undo() { return WEUndo(WE()); }
void WText::ClearUndo() { WEClearUndo(WE()); }
SInt16 WText::GetUndoInfo(Boolean& redo) { return WEGetUndoInfo(&redo, WE()); }
bool WText::IsTyping() { return WEIsTyping(WE()); }
OSErr WText::BeginAction() { return WEBeginAction(WE()); }
OSErr WText::EndAction(SInt16 kind) { return WEEndAction(kind, WE()); }
UInt32 WText::GetModCount() { return WEGetModCount(WE()); }
void WText::ResetModCount() { WEResetModCount(WE()); }
OSErr WText::Cut() { return WECut(WE()); }
OSErr WText::Copy() { return WECopy(WE()); }
OSErr WText::Paste() { return WEPaste(WE()); }

SInt16 WText::PasteUnformatted() {
    return SInt16(WEPasteFromPasteboard(toolbox::text::wePasteUnstyled, WE()));
}

bool WText::CanPaste() { return WECanPaste(WE()); }

std::unique_ptr<toolbox::Region> WText::GetHiliteRgn(SInt32 start, SInt32 end) {
    // Wraps the engine's raw region at once, so the caller owns it and frees it by dropping the
    // pointer.
    return std::unique_ptr<toolbox::Region>(WEGetHiliteRgn(start, end, WE()));
}

OSErr WText::GetInfo(OSType selector, void* value) { return WEGetInfo(selector, value, WE()); }

OSErr WText::SetInfo(OSType selector, const void* value) {
    return WESetInfo(selector, value, WE());
}

OSErr WText::GetUserInfo(OSType tag, SInt32& value) { return WEGetUserInfo(tag, &value, WE()); }
OSErr WText::SetUserInfo(OSType tag, SInt32 value) { return WESetUserInfo(tag, value, WE()); }

SInt16 WText::FeatureFlag(SInt16 feature, SInt16 action) {
    return WEFeatureFlag(feature, action, WE());
}

bool WText::InlineSession() { return WEInlineSession(WE()); }

void WText::SetCaretColor(const PColor& color) {
    const ATSURGBAlphaColor c = color.AsATSURGBAlphaColor();
    // The engine gets a bare array, so the order red, green, blue, alpha matters. The colour is
    // set on the instance's current view, not on the instance.
    const float channels[4] = {c.red, c.green, c.blue, c.alpha};
    WESetViewInfo(FourCC("cart"), channels, WEGetCurrentView(WE()));
}

OSErr WText::Put(SInt32 start, SInt32 end, const void* text, SInt32 length, UInt32 encoding,
                 UInt32 options, UInt32 flavorCount, const OSType* flavorTypes,
                 const Handle* flavors) {
    return WEPut(start, end, text, length, encoding, options, flavorCount, flavorTypes, flavors,
                 WE());
}

OSErr WText::StreamRange(SInt32 start, SInt32 end, OSType flavor, UInt32 options, Handle out) {
    return WEStreamRange(start, end, flavor, options, out, WE());
}

SInt16 WText::GetIndUndoInfo(SInt32 index) { return WEGetIndUndoInfo(index, WE()); }
OSErr WText::Redo() { return WERedo(WE()); }
OSErr WText::ChangeCase(SInt16 toCase) { return WEChangeCase(toCase, WE()); }

OSErr WText::SetRuler(SInt16 mask, const WERuler& ruler) {
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    return SetRuler(start, end, mask, ruler);
}

OSErr WText::SetRuler(SInt32 start, SInt32 end, SInt16 mask, const WERuler& ruler) {
    // Pairs each mask bit with its attribute tag and value. The ruler's alignment has no row here;
    // SetAlignment handles that.
    const std::pair<SInt16, std::pair<OSType, SInt32>> fields[] = {
        {kWTextLeftIndent, {FourCC("lein"), ruler.leftIndent}},
        {kWTextRightIndent, {FourCC("riin"), ruler.rightIndent}},
        {kWTextFirstLineIndent, {FourCC("fidt"), ruler.firstLineIndent}},
        {kWTextLineSpacing, {FourCC("ledg"), ruler.lineSpacing}},
        {kWTextSpaceBefore, {FourCC("spbe"), ruler.spaceBefore}},
        {kWTextSpaceAfter, {FourCC("spaf"), ruler.spaceAfter}},
    };
    AttributeList list;
    // Only masked fields enter the list, so the others keep their values in the text. A mask of 36
    // (4 + 32) sends the left indent and line spacing alone. Negative values keep their bit
    // pattern in the cast: -1 point, -65536, goes out as 0xFFFF0000.
    for (const auto& [bit, field] : fields)
        if (mask & bit)
            list.Add32(field.first, UInt32(field.second));
    // SetAttributes tells of the change.
    return list.ApplyTo(*this, start, end);
}

void WText::PinScroll(SInt32 dh, SInt32 dv) { WEPinScroll(dh, dv, WE()); }

OSErr WText::NewWastePrintSession(const LongRect& pageRect) {
    // Checked first, so a missing instance throws while the old session is still intact.
    WEReference we = WE();
    // The old session goes before the new one is made, so after a failure there is none and
    // HasPrintSession is false.
    DisposeWastePrintSession();
    WEPrintOptions options{pageRect};
    WEPrintSession session = nullptr;
    const OSErr err = WENewPrintSession(&options, we, &session);
    if (err == noErr)
        mPrintSession.reset(session);
    return err;
}

void WText::DisposeWastePrintSession() { mPrintSession.reset(); }

// Works from the session alone and does not check for an instance; with no session open the engine
// is passed null.
SInt32 WText::CountPrintPages() { return WECountPages(mPrintSession.get()); }

OSErr WText::PrintOnePage(SInt32 page, GrafPort* port, const Rect* rect) {
    return WEPrintPage(page, port, rect, mPrintSession.get());
}

OSErr WText::PrintOnePage(SInt32 page, CGContext* context) {
    return WEPrintPageWithCGContext(page, context, mPrintSession.get());
}

StFeatureFlag::StFeatureFlag(SInt16 feature, SInt16 action, WEReference we)
    : mFeature(feature), mWE(we) {
    if (we == nullptr)
        Throw_(err_AssertFailed);
    // The returned earlier state, 0 or 1, is also the action that restores it. If a feature was on
    // and the scope clears it, mWas is 1 and the destructor sets it again.
    mWas = WEFeatureFlag(feature, action, we);
}

StFeatureFlag::StFeatureFlag(SInt16 feature, SInt16 action, WText* text)
    : mFeature(feature), mText(text) {
    // The WText is not owned and must outlive this object, as the destructor calls it again.
    if (text != nullptr)
        mWas = text->FeatureFlag(feature, action);
}

StFeatureFlag::~StFeatureFlag() {
    // At most one of the two pointers is set, depending on the constructor used. Nested scopes on
    // one feature unwind in reverse order, so each puts back what it found.
    if (mWE != nullptr)
        WEFeatureFlag(mFeature, mWas, mWE);
    else if (mText != nullptr) {
        // FeatureFlag reaches the instance through WE(), which can throw, and an exception leaving
        // a destructor would end the program.
        try {
            mText->FeatureFlag(mFeature, mWas);
        } catch (const LException&) {
            // The facade lost its instance during the scope: nothing to put back.
        }
    }
}
