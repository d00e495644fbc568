#pragma once
// The one idle task that finds the pane under the mouse and tells panes, and their hint
// attachments, when the mouse enters, stays within and leaves them.

#include "toolbox/framework/LPeriodical.h"

class LPane;
class LWindow;

class LHintMouseTracker : public LPeriodical {
public:
    static constexpr UInt16 kHighLevelEvent = 23;

    LHintMouseTracker() = default;

    void SpendTime(const EventRecord& event) override;

    // The deepest visible pane under the global point in a window's content; none elsewhere.
    LPane* FindPaneAt(Point where, LWindow*& window) const;

private:
    bool mSearchVisiblePanes = true;
};
