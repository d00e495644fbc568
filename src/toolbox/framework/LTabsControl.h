#pragma once
// A row of tabs: a control whose value is the chosen tab, counted from 1. Choosing another
// tab broadcasts the value message with a pointer to the new value.

#include "toolbox/framework/LControl.h"

#include <string>
#include <vector>

class LTabsControl : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("tabs");

    // Titles are 8-bit (Mac Roman) text, one a tab, left to right.
    LTabsControl(PaneIDT paneID, Rect frame, MessageT valueMessage,
                 std::vector<std::string> titles = {}, SInt32 value = 1);

    SInt32 CountTabs() const { return SInt32(mTitles.size()); }
    // The 1-based tab's title; empty for a tab that does not exist.
    std::string GetTabTitle(SInt32 tab) const;
    void SetTabTitle(SInt32 tab, const std::string& title);
    void AppendTab(const std::string& title);
    // A disabled tab shows but the user cannot choose it; the program still can, by value.
    // Every tab starts enabled.
    void EnableTab(SInt32 tab, bool on);
    bool IsTabEnabled(SInt32 tab) const;

    // The tab whose slice of the frame holds the local point; 0 for none.
    SInt32 TabAt(Point where) const;

    // Chooses the tab numbered by the hot spot, as a click on it does.
    void SimulateHotSpotClick(SInt16 hotSpot = 1) override;
    // Follows a press on the tab under it; the tab is chosen when the button comes up there.
    void ClickSelf(const SMouseDownEvent& event) override;

protected:
    bool PointInHotSpot(Point where, SInt16 hotSpot) const override;
    void HotSpotResult(SInt16 hotSpot) override;

private:
    std::vector<std::string> mTitles;
    std::vector<SInt32> mDisabled;
};
