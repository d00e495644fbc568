/*
 * Carries out the link, paging and search commands of a text window, starting from its selection
 * and its note. A search begins in FindText, which stores the text and the case flag, and goes on
 * in FindAgain, which tries this window's text before asking the document for other notes.
 * DoFindAgain then opens the chosen note and calls FindText on that window's own commands, so the
 * text and flag are remembered there too and Find Again can continue from the new window.
 */
#include "views/TextCommandPolicy.h"

#include "hypertext/FablegroveViews.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "text/TextDisplay.h"
#include "toolbox/display/Display.h"
#include "views/HypertextView.h"

#include <algorithm>

namespace {

// Gives null for a null document and for a view maker of another type, so callers need only one
// test.
FablegroveViews* ViewsOf(const Hypertext* hypertext) {
    return hypertext ? dynamic_cast<FablegroveViews*>(hypertext->ViewMaker()) : nullptr;
}

// The beep of a search that found nothing more.
constexpr SInt16 kNotFoundBeep = 1;

} // namespace

bool TextCommandPolicy::NameComparator::operator()(const Node* a, const Node* b) const {
    return a->Name() < b->Name();
}

void TextCommandPolicy::NameComparator::Sort(std::vector<Node*>& notes) {
    std::vector<std::pair<std::string, Node*>> named;
    named.reserve(notes.size());
    for (Node* note : notes)
        named.emplace_back(note->Name(), note);
    // Compares names alone: the default order of pairs would settle equal names by pointer
    // address, and the stable sort would have no ties left to preserve.
    std::stable_sort(named.begin(), named.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < named.size(); ++i)
        notes[i] = named[i].second;
}

bool TextCommandPolicy::Navigate() {
    const long start = GetTextSelection().Start();
    if (GetView()->CanEdit())
        return FollowTextLink(start);
    TextDisplay* display = GetTextDisplay();
    if (!display)
        return false;
    std::string word;
    display->FindWordAt(start, word, false);
    return FollowPlainLink(word);
}

bool TextCommandPolicy::CanNavigate() const {
    Node* note = MyPlace();
    if (!note)
        return false;
    if (!GetView()->CanEdit())
        return CommandPolicy::CanNavigate();
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return false;
    const long start = GetTextSelection().Start();
    if (hypertext->ChooseTextLink(note, start, false))
        return true;
    TextDisplay* display = GetTextDisplay();
    if (!display)
        return false;
    std::string word;
    display->FindWordAt(start, word, false);
    return hypertext->ChoosePlainLink(note, word) != nullptr;
}

void TextCommandPolicy::OpenView() const {
    Node* note = GetView()->Viewing();
    if (FablegroveViews* views = ViewsOf(GetHypertext()); views && note)
        views->MapFor(note);
}

bool TextCommandPolicy::FindText(const std::string& text, unsigned char matchCase,
                                 unsigned char thisNoteOnly) {
    mFindString = text;
    mMatchCase = matchCase != 0;
    return FindAgain(true, thisNoteOnly);
}

bool TextCommandPolicy::FindAgain(unsigned char wrap, unsigned char thisNoteOnly) {
    // An empty text would be found in every note.
    if (mFindString.empty())
        return false;
    GetView()->SelectTextPane();
    TextDisplay* display = GetTextDisplay();
    if (!display)
        return false;
    if (display->Find(mFindString, mMatchCase, wrap != 0))
        return true;
    if (thisNoteOnly)
        return false;
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return false;
    NodeVector hits;
    hypertext->Find(mFindString.c_str(), nullptr, mMatchCase, hits);
    std::vector<Node*>& list = hits.GetList();
    // Notes of one name keep the document's order.
    NameComparator::Sort(list);
    // With hits Ash, Birch and Cedar, a search in Birch goes on to Cedar, while one in Cedar
    // beeps, since the order does not wrap round to Ash. The end test must come first, because
    // here + 1 is not valid on the end iterator.
    const auto here = std::find(list.begin(), list.end(), MyPlace());
    if (here == list.end() || here + 1 == list.end()) {
        SysBeep(kNotFoundBeep);
        return false;
    }
    DoFindAgain(*(here + 1));
    return true;
}

void TextCommandPolicy::DoFindAgain(Node* note) {
    FablegroveViews* views = ViewsOf(GetHypertext());
    if (!note || !views)
        return;
    // The last argument keeps the search in that one note. Without it, a miss there would open the
    // next hit's window, and so on from window to window.
    if (HypertextView* window = views->TextSpace(note))
        window->GetCommands()->FindText(mFindString, mMatchCase, true);
}

// A text 400 pixels high moves by 384, leaving 16 pixels of the old page in sight. Below 16 pixels
// the page would be negative and scroll the wrong way, so nothing happens.
void TextCommandPolicy::PageText(bool down) {
    TextDisplay* display = GetTextDisplay();
    if (!display)
        return;
    const Rect bounds = display->Bounds();
    const long height = bounds.bottom - bounds.top;
    if (height < kTextOverlap)
        return;
    const long page = height - kTextOverlap;
    display->ScrollPinnedImageBy(0, down ? page : -page, true);
}

void TextCommandPolicy::PageUp() { PageText(false); }

void TextCommandPolicy::PageDown() { PageText(true); }

void TextCommandPolicy::GoDown() {
    if (Node* note = GetSelectedCell())
        GoTo(note->Son(), 0);
}
