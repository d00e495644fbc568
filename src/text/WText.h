#pragma once
// The program's one way to a styled-text engine instance: owns the instance and an optional
// print session, checks before every call that the instance exists, and adds the operations
// the engine does not offer in one call (styling by mode bits, rulers by mask, alignment,
// copying a range in several flavours, the caret colour, printing page by page).

#include "toolbox/text/WEReference.h"

#include <memory>

class CGContext;
class PColor;
struct TextStyle;

namespace toolbox {
class Region;
}

// A paragraph's settings as the ruler commands pass them: 16.16 fixed-point points.
struct WERuler {
    SInt32 alignment = 0; // not read by SetRuler
    SInt32 leftIndent = 0;
    SInt32 rightIndent = 0;
    SInt32 firstLineIndent = 0;
    SInt32 lineSpacing = 0;
    SInt32 spaceBefore = 0;
    SInt32 spaceAfter = 0;
};

// Engine features the program switches; WEFeatureFlag's actions.
enum : SInt16 {
    kWEFeatureSet = 1,
    kWEFeatureClear = 0,
    kWEFeatureTest = -1,
    kWEFeatureToggle = -2,
};

// SetStyle's mode bits.
enum : SInt16 {
    kWTextSetFont = 1,
    kWTextSetFace = 2,
    kWTextSetSize = 4,
    kWTextSetColor = 8,
    kWTextAddSize = 16, // has no effect
    kWTextToggleFace = 32,
};

// SetRuler's mask bits.
enum : SInt16 {
    kWTextLeftIndent = 4,
    kWTextRightIndent = 8,
    kWTextFirstLineIndent = 16,
    kWTextLineSpacing = 32,
    kWTextSpaceBefore = 64,
    kWTextSpaceAfter = 128,
};

class WText {
public:
    WText();
    WText(const WText&) = delete;
    WText& operator=(const WText&) = delete;
    virtual ~WText();

    // A new handle with the whole text as 'TEXT' (Mac Roman); the caller owns it.
    virtual Handle GetText();
    virtual WEReference GetWEHandle() const { return mWE.get(); }
    virtual SInt8 GetChar(SInt32 offset);
    virtual SInt32 GetTextLength();
    virtual SInt32 GetHeight(SInt32 firstLine, SInt32 lastLine);
    virtual void GetTextSelection(SInt32& start, SInt32& end);
    virtual void GetDestRect(LongRect& rect);
    virtual void GetViewRect(LongRect& rect);
    virtual bool IsActive();
    virtual SInt32 OffsetToLine(SInt32 offset);
    virtual void GetLineRange(SInt32 line, SInt32& start, SInt32& end);
    virtual SInt32 CountLines();
    virtual SInt32 OffsetToRun(SInt32 offset);
    virtual void GetRunRange(SInt32 run, SInt32& start, SInt32& end);
    virtual SInt32 CountRuns();
    virtual UInt16 GetClickCount();
    virtual void SetTextSelection(SInt32 start, SInt32 end);
    virtual void SetDestRect(const LongRect& rect);
    virtual void SetViewRect(const LongRect& rect);
    virtual OSErr MatchAttributes(SInt32 start, SInt32 end, OSType tag, std::size_t valueSize,
                                  UInt32 count, const void* values, Boolean& present,
                                  Boolean& continuous);
    virtual OSErr SetOneAttribute(SInt32 start, SInt32 end, OSType tag, const void* value,
                                  std::size_t size);
    // Offset -1 is the selection start, -2 the style the next typed character takes.
    virtual OSErr GetOneAttribute(SInt32 offset, OSType tag, void* value, std::size_t size);
    virtual SInt32 GetOffset(const LongPt& point, SInt8& edge);
    virtual void GetPoint(SInt32 offset, SInt16 direction, LongPt& point, SInt16& lineHeight);
    virtual void FindWord(SInt32 offset, SInt16 edge, SInt32& start, SInt32& end);
    virtual void FindLine(SInt32 offset, SInt16 edge, SInt32& start, SInt32& end);
    virtual void FindParagraph(SInt32 offset, SInt16 edge, SInt32& start, SInt32& end);
    // The range as 'TEXT', then 'styl' and 'SOUP' into the handles given; the status of the
    // last stream. The last two handles are left alone.
    virtual OSErr CopyRange(SInt32 start, SInt32 end, Handle text, Handle styles, Handle objects,
                            Handle = nullptr, Handle = nullptr);
    // The same with the text as UTF-8.
    virtual OSErr CopyRangeUnicode(SInt32 start, SInt32 end, Handle text, Handle styles,
                                   Handle objects, Handle = nullptr, Handle = nullptr);
    // 1 centred, -1 right, anything else left.
    virtual void SetAlignment(SInt16 alignment);
    virtual SInt16 GetAlignment();
    virtual void CalText();
    virtual void Update(toolbox::Region* region);
    virtual void Scroll(SInt32 dh, SInt32 dv);
    virtual void SelView();
    virtual void DoActivate();
    virtual void DoDeactivate();
    virtual OSErr Key(char16_t character, UInt16 modifiers);
    virtual void Click(const LongPt& point, UInt16 modifiers, UInt32 when);
    // True when the engine set the cursor.
    virtual bool AdjustCursor(const LongPt& point, toolbox::Region* region);
    virtual void Idle(UInt32& sleepTime);
    virtual OSErr Delete();
    // Font (1), face (2, with 32 toggled from the typing style), size (4) and colour (8) of
    // the selection by the mode's bits.
    virtual OSErr SetStyle(SInt16 mode, const TextStyle& style);
    virtual OSErr SetAttributes(SInt32 start, SInt32 end, UInt32 count, const OSType* tags,
                                const void* const* values, const std::size_t* sizes);
    virtual OSErr UseStyleScrap(Handle styles);
    virtual OSErr UseText(Handle text);
    virtual OSErr Undo();
    virtual void ClearUndo();
    virtual SInt16 GetUndoInfo(Boolean& redo);
    virtual bool IsTyping();
    virtual OSErr BeginAction();
    virtual OSErr EndAction(SInt16 kind);
    virtual UInt32 GetModCount();
    virtual void ResetModCount();
    virtual OSErr Cut();
    virtual OSErr Copy();
    virtual OSErr Paste();
    // The clipboard's text without its styles.
    virtual SInt16 PasteUnformatted();
    virtual bool CanPaste();
    // A new region of the range's highlight.
    virtual std::unique_ptr<toolbox::Region> GetHiliteRgn(SInt32 start, SInt32 end);
    virtual OSErr GetInfo(OSType selector, void* value);
    virtual OSErr SetInfo(OSType selector, const void* value);
    virtual OSErr GetUserInfo(OSType tag, SInt32& value);
    virtual OSErr SetUserInfo(OSType tag, SInt32 value);
    // Called after every change the user made; the pane gives it its meaning.
    virtual void UserChangedText() {}
    // 1 set, 0 clear, -1 test, -2 toggle; the state before.
    virtual SInt16 FeatureFlag(SInt16 feature, SInt16 action);
    virtual bool InlineSession();
    virtual void SetCaretColor(const PColor& color);
    virtual OSErr Put(SInt32 start, SInt32 end, const void* text, SInt32 length, UInt32 encoding,
                      UInt32 options, UInt32 flavorCount, const OSType* flavorTypes,
                      const Handle* flavors);
    virtual OSErr StreamRange(SInt32 start, SInt32 end, OSType flavor, UInt32 options, Handle out);
    // Positive: the index'th undoable action's kind; negative: the redoable one's; 0 none.
    virtual SInt16 GetIndUndoInfo(SInt32 index);
    virtual OSErr Redo();
    virtual OSErr ChangeCase(SInt16 toCase);
    virtual OSErr SetRuler(SInt16 mask, const WERuler& ruler);
    virtual OSErr SetRuler(SInt32 start, SInt32 end, SInt16 mask, const WERuler& ruler);
    virtual void PinScroll(SInt32 dh, SInt32 dv);
    // Called after the engine may have scrolled; the pane gives it its meaning.
    virtual void CheckScroll() {}

    // Printing: pages of the rectangle's size, numbered from 0.
    OSErr NewWastePrintSession(const LongRect& pageRect);
    void DisposeWastePrintSession();
    SInt32 CountPrintPages();
    OSErr PrintOnePage(SInt32 page, GrafPort* port, const Rect* rect);
    // One page onto the paper a context draws, at the session's page rectangle.
    OSErr PrintOnePage(SInt32 page, CGContext* context);
    bool HasPrintSession() const { return mPrintSession != nullptr; }

protected:
    // Takes over an instance made with WENew; disposes any before.
    void AdoptWEHandle(WEReference we);
    // The instance; throws 'asrt' when there is none.
    WEReference WE() const;

private:
    struct Disposer {
        void operator()(WEReference we) const;
        void operator()(WEPrintSession session) const;
    };
    OSErr CopyRangeAs(OSType textFlavor, SInt32 start, SInt32 end, Handle text, Handle styles,
                      Handle objects);

    std::unique_ptr<OpaqueWEReference, Disposer> mWE;
    std::unique_ptr<toolbox::text::TextPrintSession, Disposer> mPrintSession;
};

// Switches one engine feature for a scope and puts back the state it found.
class StFeatureFlag {
public:
    // Throws 'asrt' for no instance.
    StFeatureFlag(SInt16 feature, SInt16 action, WEReference we);
    // Does nothing at either end for no facade.
    StFeatureFlag(SInt16 feature, SInt16 action, WText* text);
    ~StFeatureFlag();
    StFeatureFlag(const StFeatureFlag&) = delete;
    StFeatureFlag& operator=(const StFeatureFlag&) = delete;

private:
    SInt16 mFeature;
    WEReference mWE = nullptr;
    WText* mText = nullptr;
    SInt16 mWas = 0;
};
