/*
 * Lends a pane a place in this view and later undoes the move. InstallOccupant records the pane's
 * home view, index and frame before taking it, and RemoveOccupant puts it back from that record.
 * FitOccupant lays the pane out on arrival and after each resize.
 */
#include "toolbox/framework/LPlaceholder.h"

#include "toolbox/framework/LException.h"
#include "toolbox/framework/ResourceStore.h"

LPlaceholder::LPlaceholder(PaneIDT paneID, Rect frame) : LView(paneID, frame) {}

LPlaceholder::LPlaceholder(const toolbox::PaneResource& resource)
    : LView(resource.paneID, resource.frame) {}

LPlaceholder::~LPlaceholder() { RemoveOccupant(); }

void LPlaceholder::InstallOccupant(LPane* pane, SInt16 alignment) {
    if (pane == nullptr || pane == mOccupant)
        return;
    LView* home = pane->GetSuperView();
    // Taking in itself or a view above it would make a cycle in the pane tree. Both refusals come
    // before RemoveOccupant, so the present occupant stays where it is.
    for (const LPane* p = this; p != nullptr; p = p->GetSuperView())
        if (p == pane)
            Throw_(paramErr);
    if (home == nullptr)
        Throw_(paramErr);
    // Must precede IndexOfSubPane: the returning occupant may go into the same home view and shift
    // the new pane's index.
    RemoveOccupant();
    mHome = home;
    mHomeIndex = home->IndexOfSubPane(pane);
    mHomeFrame = pane->GetFrame();
    mAlignment = alignment;
    mOccupant = AddSubPane(home->RemoveSubPane(pane));
    FitOccupant();
}

LPane* LPlaceholder::RemoveOccupant() {
    LPane* occupant = mOccupant;
    if (occupant == nullptr)
        return nullptr;
    mOccupant = nullptr;
    std::unique_ptr<LPane> owned = RemoveSubPane(occupant);
    LView* home = mHome;
    mHome = nullptr;
    home->InsertSubPane(std::move(owned), mHomeIndex);
    // Restored after the insertion, so that the refreshes these calls make are worked out in the
    // home view.
    occupant->PlaceInSuperFrameAt(mHomeFrame.left, mHomeFrame.top);
    occupant->ResizeFrameTo(SInt16(mHomeFrame.right - mHomeFrame.left),
                            SInt16(mHomeFrame.bottom - mHomeFrame.top));
    return occupant;
}

void LPlaceholder::ResizeFrameTo(SInt16 width, SInt16 height) {
    LView::ResizeFrameTo(width, height);
    FitOccupant();
}

void LPlaceholder::FitOccupant() {
    if (mOccupant == nullptr)
        return;
    // The occupant's frame is in this view's coordinates.
    mOccupant->PlaceInSuperFrameAt(0, 0);
    if (mAlignment != kAlignFill)
        return;
    const Rect frame = GetFrame();
    mOccupant->ResizeFrameTo(SInt16(frame.right - frame.left), SInt16(frame.bottom - frame.top));
}
