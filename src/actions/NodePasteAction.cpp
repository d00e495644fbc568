/*
 * Puts notes into a container from a clipboard record or from plain text. The record constructor
 * reads, places and marks the action done straight away, while the text constructor only builds
 * one note and leaves placing to the first redo. Both paths end in PlaceRow, which remembers each
 * note's place so that a redo after an undo shows the row unchanged.
 */
#include "actions/NodePasteAction.h"

#include "exchange/ImportManager.h"
#include "foundation/Change.h"
#include "foundation/Parser.h"
#include "hypertext/Hypertext.h"
#include "model/Content.h"
#include "model/MapInterior.h"
#include "model/Node.h"

namespace {

constexpr double kGap = 0.5;
constexpr std::string::size_type kLongestName = 256;

// The longest start of the text that ends on a character boundary.
std::string CutAtCharacter(const std::string& text, std::string::size_type length) {
    if (length >= text.size())
        return text;
    // UTF-8 continuation bytes are 10xxxxxx.
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    // The byte at length is the first one left out, so a continuation byte there means the cut
    // falls inside a character. A two-byte character at the start, cut at 1, steps back to 0 and
    // gives an empty string.
    return text.substr(0, length);
}

} // namespace

NodePasteAction::NodePasteAction(Handle clip, Node* container, Node* elder)
    : NodeAction(nullptr, 12, false), mContainer(container), mElder(elder),
      mClip(NewHandleCopy(clip)) {
    // Without a document or a record the action stays empty and not done, and redo and undo then
    // find nothing to do.
    Hypertext* hypertext = container ? container->GetHypertext() : nullptr;
    if (!hypertext || !mClip.Get())
        return;
    Node* next = elder ? elder->Brother() : container->Son();
    container->FindAPlaceNear(elder, next, mX, mY);
    mTarget = hypertext->FromScrap(mClip.Get(), container, elder, mPasted);
    if (!mTarget)
        return;
    PlaceRow(true);
    SetDone(true);
}

NodePasteAction::NodePasteAction(Handle text, Handle styles, Node* container, Node* elder)
    : NodeAction(nullptr, 12, false), mContainer(container), mElder(elder),
      mText(NewHandleCopy(text)), mStyles(NewHandleCopy(styles)) {
    Hypertext* hypertext = container ? container->GetHypertext() : nullptr;
    if (!hypertext || !mText.Get() || GetHandleSize(mText.Get()) == 0)
        return;
    Node* note = hypertext->MakeNode();
    if (!note)
        return;
    Content* content = note->GetContent();
    content->SetText(mText.Get());
    if (mStyles.Get())
        content->SetStyle(mStyles.Get(), 1.0, RGBColor{0, 0, 0});
    content->UseReturnsForLineBreaks();
    // A card names its note itself; any other text is named by its first sentence.
    ImportManager importer(note->GetText(), note);
    if (note->IsUntitled())
        note->SetName(ChooseName(note));
    mTarget = note;
    mPasted.push_back(note);
}

NodePasteAction::~NodePasteAction() {
    if (IsDone())
        return;
    // Undone, or never performed: a pasted note is out of the tree.
    for (Node* note : mPasted)
        if (note->IsHidden() || note->Father() == nullptr)
            delete note;
}

std::string NodePasteAction::ChooseName(Node* note) const {
    const std::string text = note ? note->GetText() : std::string();
    std::string name = text;
    const std::string::size_type end = text.find_first_of(".?!");
    // With no end mark the whole text becomes the name, whatever its length. "Buy milk. Then rest"
    // has its mark at 8 and gives "Buy milk."
    if (end != std::string::npos) {
        if (end <= kLongestName) {
            name = text.substr(0, end + 1);
        } else {
            // A first sentence over the limit runs on to the first blank from byte 256, so no word
            // is split. Only when there is no such blank is the text cut at the limit.
            const std::string::size_type blank = text.find(' ', kLongestName);
            name = blank != std::string::npos ? text.substr(0, blank + 1)
                                              : CutAtCharacter(text, kLongestName);
        }
    }
    return Parser::Trim(name);
}

void NodePasteAction::PlaceRow(bool firstTime) {
    Hypertext* hypertext = mContainer->GetHypertext();
    double x = mX;
    Node* previous = mElder;
    MapInterior frame(mContainer);
    for (int i = 0; i < mPasted.size(); ++i) {
        Node* note = mPasted[i];
        if (firstTime)
            hypertext->NewlyCreated(note);
        // mPlaces grows by one entry for each note on the first pass, so on later passes the index
        // is below its size and the stored place is used.
        if (std::size_t(i) == mPlaces.size()) {
            // In the row, or where the container's frame has room for the note; kept for redo.
            double px = x, py = mY;
            frame.Fit(note, note->GetWidth(), note->GetHeight(), px, py);
            mPlaces.emplace_back(px, py);
        }
        note->DoMoveToInternal(mContainer, previous, mPlaces[i].first, mPlaces[i].second);
        if (firstTime)
            note->OnAddAction(mContainer);
        else
            note->Hide(false);
        frame.Placed(note);
        // The row advances from its own x, not from the fitted one: from 2, with a width of 4, the
        // next note is tried at 6.5.
        x += note->GetWidth() + kGap;
        note->Select(note != mPasted[0]);
        previous = note;
    }
}

void NodePasteAction::RedoSelf() {
    if (mPasted.empty() || !mContainer)
        return;
    StChanges batch(mContainer);
    PlaceRow(false);
}

void NodePasteAction::UndoSelf() {
    if (mPasted.empty())
        return;
    if (mElder)
        mElder->Select();
    for (Node* note : mPasted)
        note->Hide(true);
}
