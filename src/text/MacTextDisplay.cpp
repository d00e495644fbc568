/*
 * Adapts a text pane to the text display interface, so that callers such as the link painter can
 * work without knowing the pane's class. Most calls go straight to mPane with at most a change of
 * integer type; the link colours, the scroll position and the image size are worked out here.
 * mPane is used without a check, so it must be set before any call that reaches it.
 */
#include "text/MacTextDisplay.h"

#include "model/Link.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "platform/PColor.h"
#include "platform/SPoint.h"
#include "text/FgvWTextView.h"
#include "views/TextPolicy.h"

TextPolicy* MacTextDisplay::GetTextPolicy() const { return mPane->GetTextPolicy(); }
TextPanePictures* MacTextDisplay::Pictures() const { return mPane->Pictures(); }
TextPaneLinks* MacTextDisplay::Links() const { return mPane->Links(); }
LinkPainter* MacTextDisplay::GetLinkPainter() const { return mPane->GetLinkPainter(); }
std::string MacTextDisplay::Text() const { return mPane->Text(); }
void MacTextDisplay::ForNode(Node* note) { mPane->Layout(note); }
bool MacTextDisplay::HasRead(const Node* note) const { return mPane->HasRead(note); }

// The link painter's show and hide requests arrive here and go on to the pane.
bool MacTextDisplay::ColoredTextLinks(const PColor& text, const PColor& link,
                                      const PColor& visited, bool show) {
    return mPane->ColoredTextLinks(text, link, visited, show);
}

TextSpan MacTextDisplay::GetSelection() const { return mPane->GetSelectionSpan(); }
std::string MacTextDisplay::SelectedText() const { return mPane->SelectedText(); }
std::string MacTextDisplay::SelectedWord() const { return mPane->SelectedWord(); }
void MacTextDisplay::Select(const TextSpan& span) { mPane->SetSelectionSpan(span); }
void MacTextDisplay::ExpandSelectionToWordBoundary() { mPane->ExpandSelectionToWordBoundary(); }
bool MacTextDisplay::FontColorIs(const PColor& color) const { return mPane->FontColorIs(color); }

void MacTextDisplay::SetStyle(unsigned short mode, const TextStyle& style) {
    // The mode changes from unsigned to signed 16 bits, the type the pane takes.
    mPane->SetStyle(SInt16(mode), style);
}

bool MacTextDisplay::ContinuousFont(short font) const { return mPane->ContinuousFont(font); }
bool MacTextDisplay::ContinuousSize(short points) const { return mPane->ContinuousSize(points); }

bool MacTextDisplay::ContinuousStyle(unsigned char face) const {
    return mPane->ContinuousStyle(face);
}

// Can be const although it calls into the pane: const covers the pointer held here, not the pane
// it points to. The same holds for the other const queries.
OSErr MacTextDisplay::MatchAttributes(SInt32 start, SInt32 end, OSType tag, std::size_t valueSize,
                                      UInt32 count, const void* values, Boolean& present,
                                      Boolean& continuous) const {
    return mPane->MatchAttributes(start, end, tag, valueSize, count, values, present, continuous);
}

void MacTextDisplay::DontColor(long offset) { mPane->DontColor(offset); }
double MacTextDisplay::ScaleFactor() const { return mPane->ScaleFactor(); }
bool MacTextDisplay::CanEdit() const { return mPane->CanEdit(); }
bool MacTextDisplay::CanEditContent() const { return mPane->CanEditContent(); }
long MacTextDisplay::GetTextLength() const { return mPane->GetTextLength(); }

void MacTextDisplay::GetPoint(long offset, short direction, LongPt& point,
                              short& lineHeight) const {
    // The pane takes 32-bit offsets, so a long is narrowed here; point and lineHeight are filled
    // in by the pane.
    mPane->GetPoint(SInt32(offset), direction, point, lineHeight);
}

LongPt MacTextDisplay::GetPosition(long offset) const { return mPane->GetPosition(offset); }
long MacTextDisplay::TextOffset(const LongPt& point) const { return mPane->TextOffset(point); }
// Only the low 8 bits of the pane's character are kept, so characters above 255 cannot be told
// apart by this result.
char MacTextDisplay::GetChar(long offset) const { return char(mPane->GetChar(SInt32(offset))); }
void MacTextDisplay::Insert(const std::string& text) { mPane->Insert(text); }
Node* MacTextDisplay::Viewing() const { return mPane->Viewing(); }
Hypertext* MacTextDisplay::GetHypertext() const { return mPane->GetHypertext(); }

OSErr MacTextDisplay::AddPicture(PicHandle picture, const SPoint& size) {
    return mPane->AddPicture(picture, size);
}

void MacTextDisplay::AddMovie(Handle movie, short number) { mPane->AddMovie(movie, number); }

void MacTextDisplay::AddMovie(const FSSpec& file, short number) { mPane->AddMovie(file, number); }

OSErr MacTextDisplay::Copy() { return mPane->Copy(); }
void MacTextDisplay::SelectAll() { mPane->SelectAll(); }
OSErr MacTextDisplay::Delete() { return mPane->Delete(); }
OSErr MacTextDisplay::Paste() { return mPane->Paste(); }
void MacTextDisplay::Clear() { mPane->Clear(); }

bool MacTextDisplay::Find(const std::string& text, bool matchCase, bool wrap) {
    return mPane->Find(text, matchCase, wrap);
}

bool MacTextDisplay::FindWordAt(long offset, std::string& word, bool toWhiteSpace) {
    return mPane->FindWordAt(offset, word, toWhiteSpace);
}

long MacTextDisplay::DoFind(const char* text, long from) const { return mPane->DoFind(text, from); }

// The link plays no part: one active colour serves all links, and a default PColor is returned
// when the pane has no policy.
PColor MacTextDisplay::ActiveLinkColor(const Link*) const {
    const TextPolicy* policy = GetTextPolicy();
    return policy != nullptr ? policy->ActiveLinkColor() : PColor();
}

PColor MacTextDisplay::LinkColor(const Link* link) const {
    const TextPolicy* policy = GetTextPolicy();
    if (policy == nullptr)
        return PColor();
    // A link may be null or lead to something other than a Node. Both give a null destination and
    // so the ordinary link colour; the visited colour needs a Node that has been read.
    const Node* destination = link != nullptr ? dynamic_cast<const Node*>(link->Dest()) : nullptr;
    return destination != nullptr && HasRead(destination) ? policy->VisitedLinkColor()
                                                          : policy->TextLinkColor();
}

void MacTextDisplay::BeEditable(bool on) { mPane->BeEditable(on); }
long MacTextDisplay::TopMargin() const { return mPane->TopMargin(); }
// The pane argument is ignored and the display's own pane is focused, which is why the link
// painter can pass null.
bool MacTextDisplay::FocusDraw(LPane*) { return mPane->FocusDraw(); }
void MacTextDisplay::UpdatePort() { mPane->RefreshEngineArea(); }

SPoint MacTextDisplay::GetImageSize() const {
    // The pane's image dimensions are narrowed to int to fit an SPoint.
    const WTextView::ImageSize size = mPane->GetTextImageSize();
    return SPoint(int(size.width), int(size.height));
}

// The frame is in the pane's local coordinates, the same ones GetScrollPosition subtracts the
// image location from.
Rect MacTextDisplay::Bounds() const {
    Rect frame;
    mPane->CalcLocalFrameRect(frame);
    return frame;
}

LPane* MacTextDisplay::GetPane() const { return mPane; }

void MacTextDisplay::ScrollPinnedImageBy(long dh, long dv, bool refresh) {
    mPane->ScrollPinnedImageBy(dh, dv, refresh);
}

void MacTextDisplay::ScrollTo(const SPoint& point) {
    const SPoint at = GetScrollPosition();
    // The pane scrolls by distances, so the target is turned into one: from 100 down to 250 is a
    // move of 150. The pane pins the move, so a target beyond the image's edge may not be reached.
    mPane->ScrollPinnedImageBy(point.x - at.x, point.y - at.y, true);
}

// Takes a distance, where ScrollTo takes a position. Both ask the pane to redraw, while
// ScrollPinnedImageBy leaves that to its caller.
void MacTextDisplay::ScrollBy(const SPoint& delta) {
    mPane->ScrollPinnedImageBy(delta.x, delta.y, true);
}

SPoint MacTextDisplay::GetScrollPosition() const {
    // The image starts at the frame's top left and moves up and left as it scrolls.
    const Rect frame = Bounds();
    const LongPt image = mPane->GetImageLocation();
    // With the frame's top at 0 and the image at -120, the text is scrolled down by 120.
    // Subtracting the image from the frame makes the position grow as the image moves up.
    return SPoint(int(frame.left - image.h), int(frame.top - image.v));
}

void MacTextDisplay::ScrollToSelection() { mPane->SelView(); }
void MacTextDisplay::ScrollTextTo(long offset) { mPane->ScrollTextTo(offset); }

// Both painting and clearing link colours end here. The value is raw bytes in the engine's
// big-endian layout, and size must match what the tag expects.
OSErr MacTextDisplay::SetOneAttribute(SInt32 start, SInt32 end, OSType tag, const void* value,
                                      std::size_t size) {
    return mPane->SetOneAttribute(start, end, tag, value, size);
}

void MacTextDisplay::Refresh() { mPane->Refresh(); }
OSErr MacTextDisplay::PasteUnformatted() { return mPane->PasteUnformatted(); }
