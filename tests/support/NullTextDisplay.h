/*
 * Each override here returns a constant, writes a fixed result through its reference parameters,
 * or does nothing. The struct has no fields of its own, so no call changes what a later one
 * answers, and calls may come in any order. A test double derives from it and overrides just the
 * operations its test watches, while the rest stay inert.
 */
#pragma once
// A text display that shows nothing and answers the empty or zero value to every question,
// for test doubles that pin a few operations of their own.

#include "model/TextSpan.h"
#include "platform/PColor.h"
#include "platform/SPoint.h"
#include "text/TextDisplay.h"
#include "toolbox/text/Layout.h"

namespace testsupport {

// The answers agree with one another as an empty, uneditable text: length 0, selection 0 to 0, no
// characters. A double that overrides one of them, say Text, has to override GetTextLength and
// GetChar too if its test reads them, because none is computed from another.
struct NullTextDisplay : TextDisplay {
    TextPolicy* GetTextPolicy() const override { return nullptr; }
    TextPanePictures* Pictures() const override { return nullptr; }
    TextPaneLinks* Links() const override { return nullptr; }
    LinkPainter* GetLinkPainter() const override { return nullptr; }
    std::string Text() const override { return {}; }
    bool HasRead(const Node*) const override { return false; }
    bool ColoredTextLinks(const PColor&, const PColor&, const PColor&, bool) override {
        return false;
    }
    TextSpan GetSelection() const override { return TextSpan(0, 0); }
    void Select(const TextSpan&) override {}
    void ExpandSelectionToWordBoundary() override {}
    bool FontColorIs(const PColor&) const override { return false; }
    void SetStyle(unsigned short, const TextStyle&) override {}
    bool ContinuousFont(short) const override { return false; }
    bool ContinuousSize(short) const override { return false; }
    bool ContinuousStyle(unsigned char) const override { return false; }
    OSErr MatchAttributes(SInt32, SInt32, OSType, std::size_t, UInt32, const void*, Boolean&,
                          Boolean&) const override {
        return noErr;
    }
    void DontColor(long) override {}
    // One rather than zero, so that a size multiplied or divided by the scale comes out unchanged:
    // 12 stays 12.
    double ScaleFactor() const override { return 1.0; }
    bool CanEdit() const override { return false; }
    bool CanEditContent() const override { return false; }
    long GetTextLength() const override { return 0; }
    // Both results are written, so a caller that passes uninitialised variables still reads a zero
    // point and a zero height.
    void GetPoint(long, short, LongPt& point, short& height) const override {
        point = LongPt{};
        height = 0;
    }
    LongPt GetPosition(long) const override { return LongPt{}; }
    long TextOffset(const LongPt&) const override { return 0; }
    char GetChar(long) const override { return 0; }
    void Insert(const std::string&) override {}
    Node* Viewing() const override { return nullptr; }
    Hypertext* GetHypertext() const override { return nullptr; }
    OSErr AddPicture(PicHandle, const SPoint&) override { return noErr; }
    void AddMovie(Handle, short) override {}
    void AddMovie(const FSSpec&, short) override {}
    // Reports success although nothing is copied, so code under test carries on past its error
    // check. Delete and Paste do the same.
    OSErr Copy() override { return noErr; }
    void SelectAll() override {}
    OSErr Delete() override { return noErr; }
    OSErr Paste() override { return noErr; }
    void Clear() override {}
    bool Find(const std::string&, bool, bool) override { return false; }
    // Empties the caller's string as well as answering false, so a word left from an earlier
    // search cannot pass for a match.
    bool FindWordAt(long, std::string& word, bool) override {
        word.clear();
        return false;
    }
    // Not found is -1 here, since 0 would be a valid offset, that of a match at the very start.
    long DoFind(const char*, long) const override { return -1; }
    PColor ActiveLinkColor(const Link*) const override { return PColor(); }
    PColor LinkColor(const Link*) const override { return PColor(); }
    void BeEditable(bool) override {}
    long TopMargin() const override { return 0; }
    bool FocusDraw(LPane*) override { return false; }
    void UpdatePort() override {}
    SPoint GetImageSize() const override { return SPoint(); }
    Rect Bounds() const override { return Rect{}; }
    LPane* GetPane() const override { return nullptr; }
    void ScrollPinnedImageBy(long, long, bool) override {}
    void ScrollTo(const SPoint&) override {}
    void ScrollBy(const SPoint&) override {}
    SPoint GetScrollPosition() const override { return SPoint(); }
    void ScrollToSelection() override {}
    void ScrollTextTo(long) override {}
    OSErr SetOneAttribute(SInt32, SInt32, OSType, const void*, std::size_t) override {
        return noErr;
    }
    void Refresh() override {}
    OSErr PasteUnformatted() override { return noErr; }
};

} // namespace testsupport
