/*
 * Lets code that knows only TextDisplay work on one FgvWTextView, which is merely forward declared
 * here, so including this header does not pull in the pane's own. Calls arrive through the base's
 * virtual methods and act by way of mPane, the adapter's one field; no text, selection or style is
 * kept here. The adapter is therefore usable only while its pane exists.
 */
#pragma once
// The note text pane as a TextDisplay: each operation passes to the pane, to its engine or
// to the framework's view operations of the pane. The pane owns it.

#include "text/TextDisplay.h"

class FgvWTextView;

// SearchFor is the one base method not overridden, so calling it through this class runs the
// base's empty body.
class MacTextDisplay : public TextDisplay {
public:
    // Only stores the pointer and calls nothing on the pane, so a pane still under construction
    // can pass itself.
    explicit MacTextDisplay(FgvWTextView* pane) : mPane(pane) {}

    TextPolicy* GetTextPolicy() const override;
    TextPanePictures* Pictures() const override;
    TextPaneLinks* Links() const override;
    LinkPainter* GetLinkPainter() const override;
    std::string Text() const override;
    void ForNode(Node* note) override;
    bool HasRead(const Node* note) const override;
    bool ColoredTextLinks(const PColor& text, const PColor& link, const PColor& visited,
                          bool show) override;
    TextSpan GetSelection() const override;
    std::string SelectedText() const override;
    std::string SelectedWord() const override;
    void Select(const TextSpan& span) override;
    void ExpandSelectionToWordBoundary() override;
    bool FontColorIs(const PColor& color) const override;
    void SetStyle(unsigned short mode, const TextStyle& style) override;
    bool ContinuousFont(short font) const override;
    bool ContinuousSize(short points) const override;
    bool ContinuousStyle(unsigned char face) const override;
    OSErr MatchAttributes(SInt32 start, SInt32 end, OSType tag, std::size_t valueSize, UInt32 count,
                          const void* values, Boolean& present, Boolean& continuous) const override;
    void DontColor(long offset) override;
    double ScaleFactor() const override;
    bool CanEdit() const override;
    bool CanEditContent() const override;
    long GetTextLength() const override;
    void GetPoint(long offset, short direction, LongPt& point, short& lineHeight) const override;
    LongPt GetPosition(long offset) const override;
    long TextOffset(const LongPt& point) const override;
    // A byte such as 0x8E (é in Mac Roman) arrives as -114; convert to unsigned char before using
    // it as an index or comparing it with values above 127.
    char GetChar(long offset) const override;
    // The string's byte count is not the number of offsets it takes up: a precomposed é is two
    // bytes of UTF-8 but one UTF-16 unit.
    void Insert(const std::string& text) override;
    Node* Viewing() const override;
    Hypertext* GetHypertext() const override;
    OSErr AddPicture(PicHandle picture, const SPoint& size) override;
    // Both overloads must be overridden together, since declaring one alone would hide the other
    // from callers that use this class directly.
    void AddMovie(Handle movie, short number) override;
    void AddMovie(const FSSpec& file, short number) override;
    OSErr Copy() override;
    void SelectAll() override;
    OSErr Delete() override;
    OSErr Paste() override;
    void Clear() override;
    bool Find(const std::string& text, bool matchCase, bool wrap) override;
    bool FindWordAt(long offset, std::string& word, bool toWhiteSpace) override;
    // A match at the very start is offset 0, so test the result against -1, not for zero.
    long DoFind(const char* text, long from) const override;
    PColor ActiveLinkColor(const Link* link) const override;
    PColor LinkColor(const Link* link) const override;
    void BeEditable(bool on) override;
    long TopMargin() const override;
    bool FocusDraw(LPane* subPane) override;
    void UpdatePort() override;
    SPoint GetImageSize() const override;
    Rect Bounds() const override;
    LPane* GetPane() const override;
    void ScrollPinnedImageBy(long dh, long dv, bool refresh) override;
    void ScrollTo(const SPoint& point) override;
    void ScrollBy(const SPoint& delta) override;
    SPoint GetScrollPosition() const override;
    void ScrollToSelection() override;
    void ScrollTextTo(long offset) override;
    OSErr SetOneAttribute(SInt32 start, SInt32 end, OSType tag, const void* value,
                          std::size_t size) override;
    void Refresh() override;
    OSErr PasteUnformatted() override;

private:
    // In a const method the pointer is const but the pane is not, so const operations can still
    // call the pane's non-const methods.
    FgvWTextView* mPane; // not owned
};
