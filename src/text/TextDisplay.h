#pragma once
// A shown note text as the code that is not its pane sees it: the commands, the exploder,
// the text window and the pane's own link and picture objects. Its style, selection, place,
// scrolling, finding, the word at an offset and the clipboard. The note text pane's
// MacTextDisplay implements it. Offsets count the text engine's UTF-16 units; text is UTF-8
// unless said otherwise.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/text/Forward.h"

#include <string>

class Hypertext;
class LPane;
class Link;
class LinkPainter;
class Node;
class PColor;
class SPoint;
class TextPaneLinks;
class TextPanePictures;
class TextPolicy;
class TextSpan;
struct FSSpec;

class TextDisplay {
public:
    // SetStyle's mode that sets the font of the selection.
    static constexpr unsigned short kSetFont = 1;

    TextDisplay() = default;
    TextDisplay(const TextDisplay&) = delete;
    TextDisplay& operator=(const TextDisplay&) = delete;
    virtual ~TextDisplay() = default;

    // The window's text policy, or null.
    virtual TextPolicy* GetTextPolicy() const = 0;
    virtual TextPanePictures* Pictures() const = 0;
    virtual TextPaneLinks* Links() const = 0;
    virtual LinkPainter* GetLinkPainter() const = 0;
    virtual std::string Text() const = 0;
    // Shows the note's text.
    virtual void ForNode(Node*) {}
    virtual bool HasRead(const Node* note) const = 0;
    virtual bool ColoredTextLinks(const PColor& text, const PColor& link, const PColor& visited,
                                  bool show) = 0;
    virtual TextSpan GetSelection() const = 0;
    virtual std::string SelectedText() const { return {}; }
    virtual std::string SelectedWord() const { return {}; }
    virtual void Select(const TextSpan& span) = 0;
    virtual void ExpandSelectionToWordBoundary() = 0;
    virtual bool FontColorIs(const PColor& color) const = 0;
    virtual void SetStyle(unsigned short mode, const TextStyle& style) = 0;
    virtual bool ContinuousFont(short font) const = 0;
    virtual bool ContinuousSize(short points) const = 0;
    virtual bool ContinuousStyle(unsigned char face) const = 0;
    virtual OSErr MatchAttributes(SInt32 start, SInt32 end, OSType tag, std::size_t valueSize,
                                  UInt32 count, const void* values, Boolean& present,
                                  Boolean& continuous) const = 0;
    // Takes the link colour off the character at the offset.
    virtual void DontColor(long offset) = 0;
    virtual double ScaleFactor() const = 0;
    virtual bool CanEdit() const = 0;
    virtual bool CanEditContent() const = 0;
    virtual long GetTextLength() const = 0;
    virtual void GetPoint(long offset, short direction, LongPt& point, short& lineHeight) const = 0;
    virtual LongPt GetPosition(long offset) const = 0;
    // The offset under a point of the pane's image.
    virtual long TextOffset(const LongPt& point) const = 0;
    // The character as a signed 8-bit Mac Roman character: above 127 it is negative.
    virtual char GetChar(long offset) const = 0;
    // Replaces the selection with the text.
    virtual void Insert(const std::string& text) = 0;
    virtual Node* Viewing() const = 0;
    virtual Hypertext* GetHypertext() const = 0;
    virtual OSErr AddPicture(PicHandle picture, const SPoint& size) = 0;
    virtual void AddMovie(Handle movie, short number) = 0;
    virtual void AddMovie(const FSSpec& file, short number) = 0;
    virtual OSErr Copy() = 0;
    virtual void SelectAll() = 0;
    virtual OSErr Delete() = 0;
    virtual OSErr Paste() = 0;
    virtual void Clear() = 0;
    virtual void SearchFor(const std::string&, bool) {}
    // Selects the next occurrence after the selection, ignoring case unless asked; with
    // `wrap`, starts again from the beginning when none follows. Answers whether one was found.
    virtual bool Find(const std::string& text, bool matchCase, bool wrap) = 0;
    // The word at the text offset, with `toWhiteSpace` everything up to white space on
    // either side; false when there is none.
    virtual bool FindWordAt(long offset, std::string& word, bool toWhiteSpace) = 0;
    // The offset of the next occurrence from the offset, or -1.
    virtual long DoFind(const char* text, long from) const = 0;
    virtual PColor ActiveLinkColor(const Link* link) const = 0;
    virtual PColor LinkColor(const Link* link) const = 0;
    virtual void BeEditable(bool on) = 0;
    virtual long TopMargin() const = 0;
    virtual bool FocusDraw(LPane* subPane) = 0;
    virtual void UpdatePort() = 0;
    virtual SPoint GetImageSize() const = 0;
    // The pane's rectangle.
    virtual Rect Bounds() const = 0;
    virtual LPane* GetPane() const = 0;
    virtual void ScrollPinnedImageBy(long dh, long dv, bool refresh) = 0;
    virtual void ScrollTo(const SPoint& point) = 0;
    virtual void ScrollBy(const SPoint& delta) = 0;
    virtual SPoint GetScrollPosition() const = 0;
    virtual void ScrollToSelection() = 0;
    virtual void ScrollTextTo(long offset) = 0;
    virtual OSErr SetOneAttribute(SInt32 start, SInt32 end, OSType tag, const void* value,
                                  std::size_t size) = 0;
    virtual void Refresh() = 0;
    virtual OSErr PasteUnformatted() = 0;
};
