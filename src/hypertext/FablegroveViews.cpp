/*
 * Opens, finds and reuses the windows that show notes. Many openers check AllowViews, settle which
 * note to show and call ViewFactory, which prefers a view that ViewFor finds and otherwise has
 * WindowMakers build one. Text windows take a longer way through CreateTextSpace, where the
 * preferences decide between reuse and a new window. MapFor and MultiMapFor work on the note's
 * container and then bring the note itself into sight. Callers must expect null throughout.
 */
#include "hypertext/FablegroveViews.h"

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "model/Node.h"
#include "platform/Window.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"

namespace {

using Set = WindowMakers::Set;

// Mode of MultiMapFor → kind of the main window it makes.
constexpr int kModeKinds[] = {Views::kWispOutline, Views::kWispChart, Views::kWispMap,
                              Views::kWispNote};

void ScrollMapTo(HypertextView* view, const Node* note) {
    // A view without a map policy, such as a chart or outline found by MultiMapFor, may come here
    // too and is then left as it is.
    if (MapPolicy* map = view->GetMapPolicy())
        map->ScrollTo(note);
}

void BringToFront(HypertextView* view) {
    if (Window* w = view->GetWindow())
        w->Select();
}

} // namespace

Node* FablegroveViews::OrRoot(Node* note) const { return note ? note : Root(); }

// A map shows a note among its siblings, so its parent is what gets mapped. The root, or a note
// without a parent, stands for itself. The note must not be null; both callers check first.
Node* FablegroveViews::Container(Node* note) const {
    Node* parent = note->Father();
    return parent && note != Root() ? parent : note;
}

// A null view is accepted, so callers can pass on whatever ViewFactory gave them.
void FablegroveViews::ShowIn(HypertextView* view, Node* note) {
    if (!view)
        return;
    note->Select();
    view->ScrollTo(note);
}

bool FablegroveViews::HasView(HypertextView* view) const {
    const HypertextDoc* doc = GetDocument();
    return doc && doc->HasView(view);
}

HypertextView* FablegroveViews::Outline(Node* note, bool show) {
    if (!AllowViews())
        return nullptr;
    HypertextView* view = ViewFactory(kOutline, OrRoot(note), false);
    if (Window* w = show && view ? view->GetWindow() : nullptr)
        w->Show();
    return view;
}

HypertextView* FablegroveViews::Treemap(Node* note) {
    return AllowViews() ? ViewFactory(kTreemap, OrRoot(note), false) : nullptr;
}

HypertextView* FablegroveViews::Map(Node* note) {
    return AllowViews() ? ViewFactory(kMap, OrRoot(note), false) : nullptr;
}

HypertextView* FablegroveViews::Chart(Node* note) {
    return AllowViews() ? ViewFactory(kChart, OrRoot(note), false) : nullptr;
}

HypertextView* FablegroveViews::GetInfo(Node* note) {
    return AllowViews() ? ViewFactory(kInfo, OrRoot(note), false) : nullptr;
}

HypertextView* FablegroveViews::Roadmap(Node* note) {
    // There is no falling back to the root as in Outline: without a note, or for the root itself,
    // no roadmap is opened.
    if (!AllowViews() || !note || note == Root())
        return nullptr;
    return ViewFactory(kRoadmap, note, false);
}

HypertextView* FablegroveViews::LinkView(Node* note) {
    return AllowViews() && note ? ViewFactory(kLinks, note, false) : nullptr;
}

HypertextView* FablegroveViews::DocInfoView(Node*) {
    // The window concerns the document as a whole, so the note is dropped and null passed in its
    // place.
    return AllowViews() ? ViewFactory(kDocInfo, nullptr, false) : nullptr;
}

HypertextView* FablegroveViews::LocateView(Node* note) {
    return AllowViews() ? ViewFactory(kLocate, note, false) : nullptr;
}

HypertextView* FablegroveViews::KeywordView(Node* note) {
    return AllowViews() ? ViewFactory(kKeywords, note, false) : nullptr;
}

HypertextView* FablegroveViews::PathView(Node* note) {
    return AllowViews() ? ViewFactory(kPaths, note, false) : nullptr;
}

HypertextView* FablegroveViews::TextSpace(Node* note) { return ViewFactory(kText, note, false); }
HypertextView* FablegroveViews::WispNoter(Node* note) {
    return ViewFactory(kWispNoter, note, false);
}
HypertextView* FablegroveViews::LynxView(Node* note) { return FindOrMake(kLynx, note); }
HypertextView* FablegroveViews::CloudView(Node* note) { return ViewFactory(kCloud, note, false); }
HypertextView* FablegroveViews::IrisView(Node* note) { return FindOrMake(kIris, note); }
HypertextView* FablegroveViews::StudyView(Node* note) { return FindOrMake(kStatistics, note); }

// The search names no note, so an open window of this kind is turned to the new note instead of a
// second one being made. With a null note it stays where it was.
HypertextView* FablegroveViews::FindOrMake(int kind, Node* note) {
    if (HypertextView* open = FindView(kind, nullptr)) {
        if (note)
            open->GoTo(note, 0, false);
        return open;
    }
    return WindowMakers::Make(Set::kBase, kind, mHypertext, note, GetDocument());
}
HypertextView* FablegroveViews::HTMLView(Node* note) { return ViewFactory(kHTML, note, false); }
HypertextView* FablegroveViews::SmoothTextView(Node* note) {
    return ViewFactory(kSmoothText, note, false);
}

HypertextView* FablegroveViews::MapFor(Node* note) {
    if (!AllowViews())
        return nullptr;
    note = OrRoot(note);
    if (!note)
        return nullptr;
    const bool isRoot = note == Root();
    Node* container = Container(note);
    if (!isRoot) {
        HypertextView* open = FindView(kMap, container);
        const Window* w = open ? open->GetWindow() : nullptr;
        // A map whose window is missing counts as not being in front, and is returned after the
        // scroll; BringToFront then does nothing.
        if (open && !(w && w->IsTopWindow())) {
            BringToFront(open);
            ScrollMapTo(open, note);
            return open;
        }
    }
    // No map of the container, or it is already in front: another one is asked for.
    HypertextView* view = ViewFactory(kMap, container, !isRoot);
    ShowIn(view, note);
    return view;
}

HypertextView* FablegroveViews::MultiMapFor(Node* note, int mode) {
    if (!AllowViews())
        return nullptr;
    note = OrRoot(note);
    if (!note)
        return nullptr;
    Node* container = Container(note);
    HypertextView* open = nullptr;
    // An open window wins over the requested mode: map, chart and outline of the container are
    // tried in that order, then a note window on the note itself.
    for (int kind : {kWispMap, kWispChart, kWispOutline}) {
        if ((open = FindView(kind, container)))
            break;
    }
    if (!open)
        open = FindView(kWispNote, note);
    if (open) {
        BringToFront(open);
        ScrollMapTo(open, note);
        return open;
    }
    // The range is checked after the search, so a mode such as -1 or 4 still gets a window that is
    // already open and yields null just when one would have to be made.
    if (mode < 0 || mode >= int(std::size(kModeKinds)))
        return nullptr;
    const int kind = kModeKinds[mode];
    // The map is made on the container, the other kinds on the note: mode 2 for a note C inside B
    // maps B, while mode 1 charts C.
    HypertextView* view = ViewFactory(kind, kind == kWispMap ? container : note, true);
    ShowIn(view, note);
    return view;
}

HypertextView* FablegroveViews::ViewFactory(int kind, Node* note, bool) {
    if (HypertextView* found = ViewFor(kind, note))
        return found;
    Hypertext* h = mHypertext;
    HypertextDoc* doc = GetDocument();
    switch (kind) {
    case kText:
        return CreateTextSpace(h, note, doc);
    case kFind:
        // The find window starts from the document's first node, whatever note was passed.
        return WindowMakers::Make(Set::kBase, kind, h, h ? h->FirstNode() : nullptr, doc);
    case kHistory:
        return WindowMakers::Make(Set::kBase, kind, h, nullptr, doc);
    case kMap:
    case kChart:
    case kOutline:
    case kTreemap:
    case kRoadmap:
    case kInfo:
    case kLinks:
    case kDocInfo:
    case kLocate:
    case kKeywords:
    case kPaths:
        return WindowMakers::Make(Set::kBase, kind, h, note, doc);
    // Kinds with no maker here, such as kCloud, kHTML or kSmoothText, give null unless ViewFor had
    // one open.
    default:
        return nullptr;
    }
}

HypertextView* FablegroveViews::CreateTextSpace(Hypertext* hypertext, Node* note,
                                                HypertextDoc* document) {
    if (!note || note == Root())
        return nullptr;
    // An alias opens the text of its original, so this must precede both the reuse and the making
    // of a window.
    note = note->Original();
    const Prefs* prefs = hypertext ? hypertext->GetPreferences() : nullptr;
    // Missing preferences count as not keeping windows open: the text window already there is
    // moved to the note.
    if (!(prefs && prefs->mKeepWindowsOpen)) {
        if (HypertextView* text = ViewFor(kText, nullptr)) {
            text->GoTo(note, 0, false);
            return text;
        }
    }
    // Tried after the reuse above. An open explorer is returned as it stands, without being sent
    // to the note.
    if (prefs && prefs->mOpenTextImmediately) {
        if (HypertextView* explorer = ViewFor(kExplorer, nullptr))
            return explorer;
    }
    if (document && document->IsTips())
        return WindowMakers::Make(Set::kTips, kText, hypertext, note, document);
    return DoCreateTextSpace(hypertext, note, document);
}

// The last step, with no checks of its own: CreateTextSpace has by then refused a null note and
// the root and replaced an alias by its original, so a direct caller must see to that itself.
HypertextView* FablegroveViews::DoCreateTextSpace(Hypertext* hypertext, Node* note,
                                                  HypertextDoc* document) {
    return WindowMakers::Make(Set::kBase, kText, hypertext, note, document);
}
