/*
 * Builds a treemap window by taking the general map window and replacing the policies of its pane.
 * Register ties the window class and view kind 4 to CreateTreemap, which creates the window,
 * installs the policies, attaches the document and then goes to the note. The policies must be in
 * place before that first go-to, so that the note is laid out and drawn as a treemap.
 */
#include "map/views/TreemapView.h"

#include "document/HypertextDoc.h"
#include "hypertext/WindowMakers.h"
#include "map/pane/MapPane.h"
#include "map/render/TreemapDrawingPolicy.h"
#include "map/render/TreemapLayoutPolicy.h"
#include "map/views/TreemapKeyPolicy.h"
#include "model/Node.h"
#include "platform/UReanimator.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/TreemapCommandPolicy.h"
#include "views/TreemapMapPolicy.h"

#include <memory>

TreemapView::TreemapView(ResIDT windowID, const std::string& title, Rect globalBounds,
                         LCommander* superCommander)
    : HMapView(windowID, title, globalBounds, superCommander) {
    mViewKind = kViewKind;
    GetMapPolicy()->SetTextSize(kTextSize);
}

TreemapView* TreemapView::CreateTreemap(Hypertext* hypertext, Node* note, LCommander* commander,
                                        bool show) {
    LCommander::SetDefaultCommander(commander);
    std::unique_ptr<LWindow> window = LWindow::CreateWindow(kWindowID, commander);
    // The unique_ptr still owns the window here, so a throw on a window of another class also
    // deletes it.
    auto* view = ThrowIfNil_(dynamic_cast<TreemapView*>(window.get()));
    // The window owns itself from here: closing it deletes it.
    window.release();
    UReanimator::LinkListenerToBroadcasters(view, view);
    MapPane* pane = view->GetMapPane();
    pane->SetDrawingPolicy(new TreemapDrawingPolicy);
    pane->SetLayoutPolicy(new TreemapLayoutPolicy);
    pane->SetLinkPolicy(nullptr);
    pane->SetKeyPolicy(new TreemapKeyPolicy);
    view->ForHypertext(hypertext);
    // Read before the root gives way to its child below, so the preferences are those of the note
    // asked for.
    if (note)
        view->SetPreferences(note->GetPreferences());
    // A root with children A and B opens on A; a root without children is viewed itself.
    if (note && note->IsRoot() && note->Son())
        note = note->Son();
    view->GoTo(note, 0, false);
    if (show)
        if (Window* w = view->GetWindow())
            w->Show();
    return view;
}

void TreemapView::Register() {
    MapView::Register();
    // The window class is registered once, however often Register is called; the maker below is
    // registered on each call.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<TreemapView>(r.id, r.title, r.bounds, super);
            });
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreateTreemap(hypertext, note, document, true);
                           });
}

CommandPolicy* TreemapView::CreateCommandPolicy() { return new TreemapCommandPolicy(this); }

MapPolicy* TreemapView::CreateMapPolicy() { return new TreemapMapPolicy(this); }

void TreemapView::ExpandViewSelf(Node* note) {
    if (note)
        DoSelect(note->Father(), false);
}

std::string TreemapView::WindowTitle() const {
    // With no viewed note the title is the bare prefix.
    const Node* viewed = GetParentNode();
    return viewed ? kTitlePrefix + viewed->DisplayName() : kTitlePrefix;
}
