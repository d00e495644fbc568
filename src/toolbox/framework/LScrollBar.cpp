/*
 * Starts the control with an empty range, 0 to 0, and asks for a redraw when the page size
 * changes.
 */
#include "toolbox/framework/LScrollBar.h"

#include <algorithm>

LScrollBar::LScrollBar(PaneIDT paneID, Rect frame, MessageT message, bool horizontal)
    : LControl(paneID, frame, message, 0, 0, 0), mHorizontal(horizontal) {}

void LScrollBar::SetPageSize(SInt32 page) {
    page = std::max<SInt32>(page, 0);
    if (page == mPageSize)
        return;
    mPageSize = page;
    Refresh();
}
