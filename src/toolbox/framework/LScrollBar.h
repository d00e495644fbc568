#pragma once
// A scroll bar: a control whose value is the scroll position along one axis, from 0 to the
// part of the image the frame cannot show, with the frame's length as its page.

#include "toolbox/framework/LControl.h"

class LScrollBar : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("sbar");

    LScrollBar(PaneIDT paneID, Rect frame, MessageT message, bool horizontal);

    bool IsHorizontal() const { return mHorizontal; }
    SInt32 GetPageSize() const { return mPageSize; }
    void SetPageSize(SInt32 page);

private:
    bool mHorizontal;
    SInt32 mPageSize = 0;
};
