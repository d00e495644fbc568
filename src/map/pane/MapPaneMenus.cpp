// The map's contextual menus: on the background the map commands and the notes to jump to,
// on a note its commands and the notes its links lead to, on a link part its links, and on
// its prototype and badge parts their choosers.

#include "map/pane/MapPane.h"

#include "actions/PrototypeMenu.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "map/pane/BadgeMenu.h"
#include "map/pane/MapItemMenu.h"
#include "map/pane/MapLinkMenu.h"
#include "map/pane/MapMenu.h"
#include "map/pane/SEvent.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "map/render/LayoutPolicy.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/ContextualMenu.h"
#include "platform/SMenu.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"

#include <algorithm>
#include <unordered_set>

namespace {

// The chooser menus' font.
constexpr short kChooserTextTraits = 134;

// The root is turned away along with a missing layout entry or note, so the note menus can use
// info->node without testing it again.
bool MenuFor(const LayoutInfo* info) { return info && info->node && !info->node->IsRoot(); }

// A chooser popped up at the press, shown even once the button is up; the item chosen.
short TrackChooser(SMenu* menu, const SPoint& where) {
    // Point takes its vertical coordinate first, so y goes before x: a press at x 30, y 80 is
    // tracked at Point{80, 30}.
    ContextualMenu popUp(menu);
    return popUp.Track(Point{SInt16(where.y), SInt16(where.x)}, kChooserTextTraits, true);
}

} // namespace

bool MapPane::DoContextualMenu(const SEvent& e) {
    const bool control = e.ControlKey();
    // A true result from the check means no menu opens and the caller gets false. A press that
    // passes it returns true whether or not an item is then chosen.
    if (ContextualMenu::CheckMouseMoved(e, int(mMenuHoldTime)))
        return false;
    DoMenu(e.Where(), control);
    return true;
}

void MapPane::DoMenu(const SPoint& where, bool control) {
    MapMenu menu(this, NodesForContextualMenu());
    const Node* parent = GetParent();
    // Where the look shows no adornments, the item makes a separator.
    const bool separators = mDrawingPolicy && !mDrawingPolicy->CanShowAdornments();
    // The second argument is true at the top level, and a pane without a parent counts as being
    // there.
    menu.Build(where, !parent || parent->IsRoot(), separators);
    // The title is changed between Build, which makes the items, and Do, which shows them; the
    // command behind the item stays the same.
    if (separators)
        menu.ContextualMenuTitle(menu.GetMenu(), MapMenu::kNewAdornmentCommand, "New Separator");
    FocusDraw();
    menu.Do(where, control);
}

// The caller makes the menu and hands it in by reference, so the listing and tracking here work
// for whichever MapItemMenu it chooses.
void MapPane::RunItemMenu(MapItemMenu& menu, const SPoint& where, LayoutInfo* info, bool control) {
    if (!MenuFor(info))
        return;
    Node* note = info->node;
    NodeVector destinations;
    // Several links can lead to one note. The set lets only the first of them through, so links to
    // A, B and A list A and B, in that order.
    std::unordered_set<const Node*> listed;
    for (const Link* link : ListLinksFrom(note)) {
        // Only notes can be jumped to from this list, so web links are passed over.
        if (!link || link->IsWebLink())
            continue;
        // The cast gives null for a missing destination and for one that is not a Node; neither is
        // listed.
        Node* to = dynamic_cast<Node*>(link->Dest());
        if (to && listed.insert(to).second)
            destinations.Add(to);
    }
    // Without a viewer the note counts as not editable. The menu still opens then, unlike the link
    // menu, which is not shown at all.
    menu.Build(note, destinations, CanMenuCreateChildren(), mViewer && mViewer->CanEdit());
    FocusDraw();
    menu.Do(where, control);
}

void MapPane::DoItemMenu(const SPoint& where, LayoutInfo* info, bool control) {
    MapItemMenu menu(this, NodeVector());
    RunItemMenu(menu, where, info, control);
}

void MapPane::DoLinkMenu(const SPoint& where, LayoutInfo* info, bool control) {
    // The whole menu depends on the view being editable, which is why Build below can be passed
    // true outright.
    if (!MenuFor(info) || !mViewer || !mViewer->CanEdit())
        return;
    Node* note = info->node;
    // Links leading to the note come first and those leading from it are appended, so the menu
    // receives them in that order.
    LinkBundle links = ListLinksTo(note);
    const LinkBundle out = ListLinksFrom(note);
    links.insert(links.end(), out.begin(), out.end());
    MapLinkMenu menu(this, links);
    menu.Build(note, links, true);
    FocusDraw();
    menu.Do(where, control);
}

void MapPane::DoPrototypeMenu(const SPoint& where, LayoutInfo* info) {
    if (!MenuFor(info))
        return;
    Node* note = info->node;
    // This pointer owns the menu, while the chooser and the pop-up work on the bare pointer. It is
    // declared first so that it outlives both.
    std::unique_ptr<SMenu> menu = ViewMenu::Create(kPrototypeMenuID);
    Node* original = note->Original();
    // The current prototype is read from what Original returns, not from the note itself. With no
    // original there is no current prototype.
    Node* current = original ? original->GetPrototype() : nullptr;
    PrototypeMenu chooser(menu.get(), GetHypertext(), current, note, SelectedNotes());
    chooser.Build();
    FocusDraw();
    // The pop-up runs first, as the argument, and Do then acts on the item number it returns.
    chooser.Do(TrackChooser(menu.get(), where));
}

// Works as the prototype chooser does, but the note under the press serves only for the test
// below: the badge goes by the selected notes.
void MapPane::DoBadgeMenu(const SPoint& where, LayoutInfo* info) {
    if (!MenuFor(info))
        return;
    std::unique_ptr<SMenu> menu = ViewMenu::Create(BadgeMenu::kMenuID);
    BadgeMenu chooser(menu.get(), SelectedNotes());
    chooser.Build();
    FocusDraw();
    chooser.Do(TrackChooser(menu.get(), where));
}

// What the menus list.

NodeVector MapPane::NodesForContextualMenu() {
    // Without a layout policy the list is empty and the menu simply has no notes to jump to.
    NodeVector notes =
        mLayoutPolicy ? mLayoutPolicy->NodesForContextualMenu(mLayoutMap) : NodeVector();
    std::vector<Node*> sorted;
    // Null entries have to go before the sort, because the comparison reads a name from both of
    // its arguments.
    for (int i = 0; i < notes.size(); ++i)
        if (notes[i])
            sorted.push_back(notes[i]);
    // The sort is stable, so notes that share a name keep the order in which the layout policy
    // gave them.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Node* a, const Node* b) { return a->Name() < b->Name(); });
    NodeVector result;
    for (Node* note : sorted)
        result.Add(note);
    return result;
}

// A missing document, link manager or note gives an empty bundle, so callers can loop over the
// result without a test. ListLinksTo keeps the same rule.
LinkBundle MapPane::ListLinksFrom(Node* note) {
    Hypertext* hypertext = GetHypertext();
    LinkManager* links = hypertext ? hypertext->Links() : nullptr;
    return links && note ? links->ListLinksFrom(note, false) : LinkBundle();
}

LinkBundle MapPane::ListLinksTo(Node* note) {
    Hypertext* hypertext = GetHypertext();
    LinkManager* links = hypertext ? hypertext->Links() : nullptr;
    return links && note ? links->ListLinksTo(note, false) : LinkBundle();
}

bool MapPane::CanMenuCreateChildren() const {
    const MapPolicy* policy = GetMapPolicy();
    return policy && policy->CanItemMenuCreateChildren();
}

bool MapPane::CanPastePicture() const {
    const MapPolicy* policy = GetMapPolicy();
    return policy && policy->CanPastePicture();
}

int MapPane::SelectionCount() const {
    SelectionPolicy* selection = mViewer ? mViewer->Selection() : nullptr;
    return selection ? selection->SelectionCount() : 0;
}

NodeVector MapPane::GetSelectedCells() const { return SelectedNotes(); }

// What the menus do.

void MapPane::EditLink(Link* link) {
    if (link)
        link->Edit(mViewer);
}

void MapPane::MenuSelect(Node* note) {
    if (!note || !mViewer)
        return;
    // A note this pane can select is selected in place. Any other is reached through the viewer,
    // which may show a different part of the document.
    if (CanSelect(note)) {
        Select(note, true, false);
        return;
    }
    // The viewer is asked before anything moves, so a refusal leaves the view and its selection as
    // they were.
    if (!mViewer->CanGoTo(note, 0))
        return;
    // The viewer goes to the note before selecting it, since the note could not be selected where
    // the view stood.
    mViewer->DoGoTo(note, 0);
    mViewer->DoSelect(note, false);
    mViewer->Select();
}

void MapPane::ProcessMenuCommand(long command, const SPoint&) { ProcessCommand(command, nullptr); }

void MapPane::ProcessMenuCommand(long command, Node* note) { ProcessCommand(command, note); }

void MapPane::EnableContextualMenuCommand(SMenu* menu, long command, bool on) {
    ViewMenu::EnableItem(menu, command, on);
}

void MapPane::ContextualMenuTitle(SMenu* menu, long command, const std::string& text) {
    ViewMenu::RetitleItem(menu, command, text);
}

void MapPane::MakeNote(int, const SPoint&) {}

void MapPane::PastePictureToMap(const SPoint&) {}
