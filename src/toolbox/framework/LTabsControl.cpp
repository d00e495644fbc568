/*
 * Maps points to equal slices of the frame and makes the chosen tab the control's value. Real and
 * simulated clicks both check that the control and the tab are enabled, then meet in
 * HotSpotResult, where the hot spot number is the tab number.
 */
#include "toolbox/framework/LTabsControl.h"

#include "toolbox/framework/Events.h"

#include <algorithm>

// The maximum is at least 1, so a control without titles still has the range 1 to 1.
LTabsControl::LTabsControl(PaneIDT paneID, Rect frame, MessageT valueMessage,
                           std::vector<std::string> titles, SInt32 value)
    : LControl(paneID, frame, valueMessage, value, 1, std::max<SInt32>(1, SInt32(titles.size()))),
      mTitles(std::move(titles)) {}

std::string LTabsControl::GetTabTitle(SInt32 tab) const {
    return tab >= 1 && tab <= CountTabs() ? mTitles[size_t(tab - 1)] : std::string();
}

void LTabsControl::SetTabTitle(SInt32 tab, const std::string& title) {
    if (tab < 1 || tab > CountTabs())
        return;
    mTitles[size_t(tab - 1)] = title;
    Refresh();
}

void LTabsControl::AppendTab(const std::string& title) {
    mTitles.push_back(title);
    SetMaxValue(CountTabs());
    Refresh();
}

void LTabsControl::EnableTab(SInt32 tab, bool on) {
    // Returning when the state is unchanged keeps a tab from being listed twice in mDisabled, and
    // means the find below has an entry to erase.
    if (tab < 1 || tab > CountTabs() || IsTabEnabled(tab) == on)
        return;
    if (on)
        mDisabled.erase(std::find(mDisabled.begin(), mDisabled.end(), tab));
    else
        mDisabled.push_back(tab);
    Refresh();
}

bool LTabsControl::IsTabEnabled(SInt32 tab) const {
    return std::find(mDisabled.begin(), mDisabled.end(), tab) == mDisabled.end();
}

SInt32 LTabsControl::TabAt(Point where) const {
    if (mTitles.empty() || !PointIsInFrame(where.h, where.v))
        return 0;
    Rect frame;
    CalcLocalFrameRect(frame);
    const SInt32 width = std::max(1, frame.right - frame.left);
    // With 3 tabs in a frame 300 wide, a point 150 from the left gives 150 * 3 / 300 + 1 = 2. The
    // clamp holds a point on the far edge to the last tab.
    const SInt32 tab = (where.h - frame.left) * CountTabs() / width + 1;
    return std::clamp<SInt32>(tab, 1, CountTabs());
}

void LTabsControl::SimulateHotSpotClick(SInt16 hotSpot) {
    if (IsEnabled() && hotSpot >= 1 && hotSpot <= CountTabs() && IsTabEnabled(hotSpot))
        HotSpotResult(hotSpot);
}

bool LTabsControl::PointInHotSpot(Point where, SInt16 hotSpot) const {
    return TabAt(where) == hotSpot;
}

void LTabsControl::HotSpotResult(SInt16 hotSpot) { SetValue(hotSpot); }

void LTabsControl::ClickSelf(const SMouseDownEvent& event) {
    const SInt32 tab = TabAt(event.whereLocal);
    // IsTabEnabled answers true for any number not in its list, so 0, for no tab, needs its own
    // test.
    if (tab == 0 || !IsEnabled() || !IsTabEnabled(tab))
        return;
    FocusDraw();
    if (TrackHotSpot(SInt16(tab), event.whereLocal, SInt16(event.macEvent.modifiers)))
        HotSpotResult(SInt16(tab));
}
