#pragma once
// A pane that holds and owns other panes, and that may show an image larger than its frame,
// scrolled: its local coordinates are then those of the image, whose point at the scroll
// position lies at the frame's top left.

#include "toolbox/framework/LPane.h"

#include <functional>
#include <memory>
#include <vector>

// The size of an image in its 32-bit coordinate space.
struct SDimension32 {
    SInt32 width = 0;
    SInt32 height = 0;
};

class LView : public LPane {
public:
    static constexpr ClassIDT class_ID = FourCC("view");

    explicit LView(PaneIDT paneID = PaneIDT_Unspecified, Rect frame = {});
    ~LView() override;

    LPane* FindPaneByID(PaneIDT id) override;

    // Takes ownership; answers the pane.
    LPane* AddSubPane(std::unique_ptr<LPane> pane);
    // The same at a place among the subpanes, which draw in their order; past the end adds.
    LPane* InsertSubPane(std::unique_ptr<LPane> pane, std::size_t index);
    // The place of a direct subpane among them; their count when it is not one.
    std::size_t IndexOfSubPane(const LPane* pane) const;
    // Gives up ownership of a direct subpane to the caller.
    virtual std::unique_ptr<LPane> RemoveSubPane(LPane* pane);
    const std::vector<std::unique_ptr<LPane>>& GetSubPanes() const { return mSubPanes; }

    // Every pane below this view, depth first.
    void ForEachPane(const std::function<void(LPane&)>& visit);

    // The image. A view scrolls once it is given an image; the subpanes keep their frames.
    bool ScrollsImage() const { return mScrolls; }
    void GetImageSize(SDimension32& size) const { size = mImageSize; }
    virtual void ResizeImageTo(SInt32 width, SInt32 height, bool refresh);
    // The image point at the frame's top left.
    virtual void GetScrollPosition(SPoint32& position) const { position = mScrollPosition; }
    virtual void ScrollImageTo(long left, long top, bool refresh);
    virtual void ScrollImageBy(long dx, long dy, bool refresh);
    // As far as the image reaches: never before its top left, never so far that the frame
    // shows past its bottom right while the image is larger than the frame.
    virtual void ScrollPinnedImageTo(long left, long top, bool refresh);
    virtual void ScrollPinnedImageBy(long dx, long dy, bool refresh);
    // Moves what the frame shows by the scroll; here the frame is drawn again.
    virtual void ScrollBits(long dx, long dy);
    // A view inside changed its image or its scroll position; a scroller follows it.
    virtual void SubImageChanged(LView* view);

    void CalcLocalFrameRect(Rect& frame) const override;
    void PortToLocalPoint(Point& p) const override;
    void LocalToPortPoint(Point& p) const override;
    bool FocusDraw() override;
    void ResizeFrameTo(SInt16 width, SInt16 height) override;
    // The view's frame grew or shrank from the old size: each subpane that reached its right
    // or bottom edge keeps reaching it, and those that are views pass the change on.
    void FollowSize(SInt16 oldWidth, SInt16 oldHeight);
    // A view that scrolls its image prints it in panels of its frame.
    void CountPanels(UInt32& horizontal, UInt32& vertical) override;
    bool ScrollToPanel(UInt32 horizontal, UInt32 vertical) override;

private:
    // The image point that lies at the port's top left.
    SPoint32 PortOrigin() const;
    void TellSuperView();

    std::vector<std::unique_ptr<LPane>> mSubPanes;
    bool mScrolls = false;
    SDimension32 mImageSize;
    SPoint32 mScrollPosition;
};
