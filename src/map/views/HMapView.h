#pragma once
// The window base of the tree-shaped views of a note (chart, outline, treemap): a map window
// whose pane shows all the viewed note's descendants. Going to a note inside the tree selects
// it where it stands, and typeahead searches every shown descendant.

#include "map/views/MapView.h"

class HMapView : public MapView {
public:
    using MapView::MapView;
    ~HMapView() override = default;

    CommandPolicy* CreateCommandPolicy() override;
    void DoGoTo(Node* note, long anchor) override { HMapDoGoTo(note, anchor); }
    void HMapDoGoTo(Node* note, long /*anchor*/) override { GoToInTree(*this, note); }
    // The tree views' go-to in any map window: a note inside the viewed tree is selected
    // where it stands (an adornment by its first plain sibling); any other note re-roots
    // the view on its parent.
    static void GoToInTree(MapView& view, Node* note);
    bool CanGoTo(Node* note, long) const override { return note != nullptr; }
    // Not while a title is edited in the pane.
    bool CanHoist(const Node* note) const override;
    void ExpandViewSelf(Node* note) override;
    MapPolicy* CreateMapPolicy() override;

protected:
    // The arrow messages of a view that grows to the right: 6 left, 9 up, 7 down, 8 and the
    // base window's go-down message 3004 right. False for every other message.
    bool ObeyTurnedArrow(MessageT message);
    // Every shown descendant, in the pane's order.
    void AddTypeaheadCandidates(Matcher& matcher, Node* viewed) const override;
};
