#pragma once
// The layout of a small map that shows one note alone: the note itself as one box filling
// the pane, its title band the top third. Its children are not shown.

#include "map/render/LayoutPolicy.h"

class SimpleLayoutPolicy : public LayoutPolicy {
public:
    SimpleLayoutPolicy() = default;
    ~SimpleLayoutPolicy() override = default;

    // Lays out the note itself (not its children) in the whole frame; 'nilP' when the map
    // makes no record for it.
    void Prepare(double scale, const Node* note, LayoutMap& map, const Rect& frame,
                 int arrowSize) override;
    // There are no children to place.
    void Layout(double, const Node*, LayoutMap&, const Rect&) override {}
    bool LayoutAfterResize() override { return true; }
    int AllowMargin() const override { return 0; }
    // The note's own box is the only one; no other note's record is laid out.
    bool CanLayout(const Node* node) const override;
};
