/*
 * Fills and paints the column for one note at a time. ForNode() sets the note and rebuilds the
 * prototype pop-up together with mPrototypes, which ChosenPrototype() later indexes by menu
 * position, so the two must stay in step. Drawing runs from DrawSelf() through DrawEdge(),
 * DrawAncestors() and DrawInfo(), where the y returned by one text block is the start of the next.
 * mAttributesHidden decides which sub-pane the texts hang below, and the disclosure control flips
 * it through ListenToMessage().
 */
#include "windows/text/TextSidebar.h"

#include "actions/AbstractSpec.h"
#include "foundation/STime.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/Node.h"
#include "platform/QuartzDC.h"
#include "platform/SMenu.h"
#include "platform/SRect.h"
#include "text/FgvWTextView.h"
#include "text/WText.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/StDontBroadcast.h"
#include "windows/text/SidebarHolder.h"

#include <sstream>

namespace {

constexpr int kTextLeft = 10;
constexpr int kTextRight = 180;
constexpr int kAncestorLeft = 20;
constexpr int kLineHeight = 20;
constexpr int kMaxAncestors = 3;
constexpr const char* kEllipsis = "\xE2\x80\xA6";

// Null and the root count alike, so a walk up the tree can stop on either without a separate null
// check.
bool IsTop(const Node* note) { return !note || note->IsRoot(); }

} // namespace

TextSidebar::TextSidebar(PaneIDT paneID, Rect frame) : LView(paneID, frame), EPane(this) {}

TextSidebar::TextSidebar(const toolbox::PaneResource& resource)
    : TextSidebar(resource.paneID, resource.frame) {}

TextSidebar::~TextSidebar() = default;

void TextSidebar::RegisterClass() {
    toolbox::PaneRegistry::Get().RegisterPane(
        class_ID, [](const toolbox::PaneResource& r, LCommander*) {
            return std::make_unique<TextSidebar>(r);
        });
}

// Hiding the panes here matches mAttributesHidden, which starts out true; the first toggle
// therefore shows them.
void TextSidebar::FinishCreate() {
    LView::FinishCreate();
    HideAttributes();
    if (auto* disclosure = Get<LControl>(kDisclosureID))
        disclosure->AddListener(this);
}

// The pop-up is rebuilt even when the same note is passed again, while the redraw is asked for
// only when the note differs.
void TextSidebar::ForNode(Node* note) {
    const bool changed = note != mNote;
    mNote = note;
    if (note)
        if (auto* popup = Get<LPopupButton>(kPrototypeID)) {
            // Lives to the end of this block, so filling the menu is not broadcast as if the user
            // had picked a prototype.
            StDontBroadcast quiet(popup);
            mPrototypes = AbstractSpec::BuildPrototypeMenu(note->GetHypertext(),
                                                           note->GetPrototype(), note,
                                                           SMenu::Create(popup).get());
        }
    if (changed)
        Refresh();
}

Node* TextSidebar::ChosenPrototype() const {
    const int value = GetCtlValue(kPrototypeID);
    // Menu values count from 1 and the first two items are not prototypes, so item 3 is
    // mPrototypes[0]. With two prototypes, value 4 gives index 1, while value 5 gives index 2,
    // which is out of range and returns null.
    if (value <= 2 || std::size_t(value - 3) >= mPrototypes.size())
        return nullptr;
    return mPrototypes[std::size_t(value - 3)];
}

void TextSidebar::ListenToMessage(MessageT message, void*) {
    if (message == kDisclosureID)
        ToggleAttributes();
}

void TextSidebar::HideAttributes() {
    ShowPane(kCategoryID, false);
    ShowPane(kTableAreaID, false);
}

void TextSidebar::ShowAttributes() {
    ShowPane(kCategoryID, true);
    ShowPane(kTableAreaID, true);
    if (mHolder)
        mHolder->UpdateAttributeList();
}

void TextSidebar::ToggleAttributes() {
    if (!mAttributesHidden) {
        // Set before the panes change, so code that asks AttributesHidden() during the call gets
        // the new state.
        mAttributesHidden = true;
        HideAttributes();
    } else {
        mAttributesHidden = false;
        ShowAttributes();
    }
    Refresh();
}

// Without a holder the click is dropped and reaches no sub-pane. Otherwise the inhibit-redraw flag
// covers the whole dispatch, since the guard lives until LView::Click() has returned.
void TextSidebar::Click(const SMouseDownEvent& event) {
    if (!mHolder)
        return;
    StFeatureFlag inhibit(toolbox::text::weFInhibitRedraw, kWEFeatureSet, mHolder->GetFgvWTextView());
    LView::Click(event);
}

SFont TextSidebar::Font() const {
    SFont font{std::string(kFontName)};
    font.Size(kTextSize);
    return font;
}

PColor TextSidebar::EdgeColor(const Node* note) {
    return note ? note->GetColor() : PColor(kEdgeGrey, kEdgeGrey, kEdgeGrey);
}

std::vector<std::string> TextSidebar::AncestorLines(const Node* note) {
    std::vector<std::string> lines;
    if (!note)
        return lines;
    const Node* ancestor = note->Father();
    for (int drawn = 0; drawn < kMaxAncestors; ++drawn, ancestor = ancestor->Father()) {
        // Tested before the loop step calls Father() on the ancestor, so a null is never followed.
        // "none" is added only on the first pass; later on, reaching the top just ends the list.
        if (IsTop(ancestor)) {
            if (drawn == 0)
                lines.emplace_back("none");
            break;
        }
        std::string line = ancestor->Name();
        // For a path A > B > C > D > E under the root, E gives "D", "C" and then "B" with the
        // ellipsis, because A still lies above B. For D the third name is "A", whose father is the
        // root, so it stays plain.
        if (drawn == kMaxAncestors - 1 && !IsTop(ancestor->Father()))
            line += kEllipsis;
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> TextSidebar::InfoLines(const Node* note) {
    // Both returns give four strings, because DrawInfo() takes the gap after each line from a
    // table of four.
    if (!note)
        return {"Created: ", "Modified: ", "", ""};
    std::ostringstream counts, links;
    counts << note->ChildCount() << " children, " << note->Descendants() << " descendants";
    links << "Links: " << note->InboundLinks().size() << " inbound,"
          << note->OutboundLinks().size() << " outbound";
    return {"Created: " + STime(note->Created()).AsShortString(),
            "Modified: " + STime(note->Modified()).AsShortString(), counts.str(), links.str()};
}

void TextSidebar::DrawEdge(DC* dc) {
    Rect frame;
    CalcLocalFrameRect(frame);
    const SRect all(frame.left, frame.top, frame.right, frame.bottom);
    // The background goes first; the one-pixel strips at the right and the top are painted over
    // it.
    all.Fill(dc, Background(), 1.0);
    const PColor edge = EdgeColor(mNote);
    SRect(frame.right - 1, frame.top, frame.right, frame.bottom).Fill(dc, edge, 1.0);
    SRect(frame.left, frame.top, frame.right, frame.top + 1).Fill(dc, edge, 1.0);
}

// Returns the y for the next block. With a spacing of 12, y = 100 and two ancestors, the names are
// drawn at 112 and 124, top ends at 136 and the result is 168. Without a note only the heading is
// drawn and the result is 132.
int TextSidebar::DrawAncestors(DC* dc, int y) {
    SFont font = Font();
    font.Use(dc, kTextSize);
    dc->Stroke(PColor(0, 0, 0));
    SRect(kTextLeft, y, kTextRight, y + kLineHeight).Draw(dc, std::string("Ancestors"), 0);
    if (!mNote)
        return y + 32;
    dc->Stroke(PColor(kAncestorGrey, kAncestorGrey, kAncestorGrey));
    int top = y + mLineSpacing;
    for (const std::string& line : AncestorLines(mNote)) {
        SRect(kAncestorLeft, top, kTextRight, top + kLineHeight).Draw(dc, line, 0);
        top += mLineSpacing;
    }
    return top + kLineHeight + mLineSpacing;
}

int TextSidebar::DrawInfo(DC* dc, int y) {
    SFont font = Font();
    font.Use(dc, kTextSize);
    dc->Stroke(PColor(0, 0, 0));
    const std::vector<std::string> lines = InfoLines(mNote);
    // The gap that follows each line: from y the lines fall at y, y + 12, y + 36 and y + 60, which
    // keeps the two dates together and sets the counts and the links apart. It needs one entry for
    // each string from InfoLines().
    const int steps[] = {mLineSpacing, 2 * mLineSpacing, 2 * mLineSpacing, 0};
    int top = y;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SRect(kTextLeft, top, kTextRight, top + kLineHeight).Draw(dc, lines[i], 0);
        top += steps[i];
    }
    return top + kLineHeight + mLineSpacing;
}

void TextSidebar::DrawSelf() {
    QuartzDC dc(this);
    if (dc.GetCG() == nullptr)
        return;
    dc.Antialias(true);
    if (mHolder)
        mHolder->SetBackground(Background());
    DrawEdge(&dc);
    // The texts start 10 below the lowest sub-pane in use: the info button while the attributes
    // are hidden, the table once they are shown. If that pane is absent, only the background and
    // the edge are drawn.
    LPane* anchor = GetPane(mAttributesHidden ? kInfoButtonID : kTableAreaID);
    if (!anchor)
        return;
    const int y = anchor->GetFrame().bottom + 10;
    DrawInfo(&dc, DrawAncestors(&dc, y));
}
