#pragma once
// A view of a printout that lends its place to a pane of a window for one print job: the pane
// moves in and takes the placeholder's frame, and goes back to its own view, at its place
// among the panes there and with the frame it had, when it is removed or the placeholder goes.

#include "toolbox/framework/LView.h"

#include <cstddef>

namespace toolbox {
struct PaneResource;
}

class LPlaceholder : public LView {
public:
    static constexpr ClassIDT class_ID = FourCC("plac");
    // The occupant fills the placeholder's frame and follows it when it is resized; any other
    // alignment keeps the occupant's size, at the placeholder's top left.
    static constexpr SInt16 kAlignFill = 0;

    explicit LPlaceholder(PaneIDT paneID = PaneIDT_Unspecified, Rect frame = {});
    explicit LPlaceholder(const toolbox::PaneResource& resource);
    // Gives the occupant back.
    ~LPlaceholder() override;

    // Moves the pane in from the view that holds it, which must outlive the loan; an occupant
    // already here is given back first. paramErr for a pane in no view, or for this view
    // itself or one above it.
    void InstallOccupant(LPane* pane, SInt16 alignment = kAlignFill);
    // Gives the occupant back to its view; answers it, or null when there is none.
    LPane* RemoveOccupant();
    LPane* GetOccupant() const { return mOccupant; }

    void ResizeFrameTo(SInt16 width, SInt16 height) override;

private:
    void FitOccupant();

    LPane* mOccupant = nullptr; // owned as a subpane while it is here
    LView* mHome = nullptr;     // the view the occupant came from; not owned
    std::size_t mHomeIndex = 0; // its place among that view's panes
    Rect mHomeFrame;
    SInt16 mAlignment = kAlignFill;
};
