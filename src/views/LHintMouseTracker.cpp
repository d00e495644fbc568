/*
 * Hit-tests the mouse on each idle call and turns the result into leave, within and enter calls on
 * panes. SpendTime gets the pane from FindPaneAt and compares it with LPane::sLastPaneMoused, the
 * shared state that carries the previous answer to the next call. Attachments are asked first, and
 * the pane's own method runs only if they answer true.
 */
#include "views/LHintMouseTracker.h"

#include "toolbox/framework/LView.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/QuickDraw.h"
#include "views/LHintAttachment.h"

namespace {

bool Contains(const LPane& pane, Point portPoint) {
    Rect frame;
    pane.CalcPortFrameRect(frame);
    return PtInRect(portPoint, &frame);
}

// The deepest pane under the point below the view; the view itself when none of its
// subpanes holds the point.
LPane* Deepest(LPane* pane, Point portPoint) {
    // Goes down one level a turn. Subpanes are tried from last to first, so where two overlap the
    // later one in the list wins.
    for (;;) {
        auto* view = dynamic_cast<LView*>(pane);
        if (!view)
            return pane;
        LPane* inside = nullptr;
        const auto& subs = view->GetSubPanes();
        for (auto it = subs.rbegin(); it != subs.rend() && !inside; ++it)
            if ((*it)->IsVisible() && Contains(**it, portPoint))
                inside = it->get();
        if (!inside)
            return pane;
        pane = inside;
    }
}

} // namespace

LPane* LHintMouseTracker::FindPaneAt(Point where, LWindow*& found) const {
    found = nullptr;
    for (LWindow* window : LWindow::GetWindowList()) {
        if (!window->IsVisible())
            continue;
        const Rect content = window->GetGlobalBounds();
        if (!PtInRect(where, &content))
            continue;
        found = window;
        break;
    }
    if (!found)
        return nullptr;
    Point port = where;
    found->GlobalToPortPoint(port);
    if (!mSearchVisiblePanes)
        return Deepest(found, port);
    LPane* candidate = found;
    const auto& subs = found->GetSubPanes();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        LPane& sub = **it;
        if (!sub.IsVisible() || !Contains(sub, port))
            continue;
        Rect frame;
        sub.CalcPortFrameRect(frame);
        const Point topLeft{frame.top, frame.left};
        // PtInRect leaves out the bottom and right edges, hence the minus 1: a frame from 10 to 50
        // is tested at 10 and 49. Both corners must lie in the candidate, so a subpane that merely
        // overlaps the pane already found is passed over.
        const Point bottomRight{SInt16(frame.bottom - 1), SInt16(frame.right - 1)};
        if (Contains(*candidate, topLeft) && Contains(*candidate, bottomRight))
            candidate = Deepest(&sub, port);
    }
    return candidate;
}

void LHintMouseTracker::SpendTime(const EventRecord& event) {
    if (event.what == kHighLevelEvent)
        return;
    LWindow* window = nullptr;
    LPane* pane = FindPaneAt(event.where, window);
    Point port = event.where;
    if (window)
        window->GlobalToPortPoint(port);
    LPane* last = LPane::sLastPaneMoused;
    if (pane && pane == last) {
        if (pane->ExecuteAttachments(LHintAttachment::msg_MouseWithin, &port))
            pane->MouseWithin(port, event);
        return;
    }
    if (last && last->ExecuteAttachments(LHintAttachment::msg_MouseLeft, &port))
        last->MouseLeave();
    if (pane && pane->ExecuteAttachments(LHintAttachment::msg_MouseEntered, &port))
        pane->MouseEnter(port, event);
    // Storing null when no pane is hit keeps the old pane from being told again that the mouse
    // left.
    LPane::sLastPaneMoused = pane;
}
