#pragma once
// A radio button: value 0 or 1, turned on by a click and never off by one. The buttons of one
// radio group, those of one view with the same group number, show one choice: turning a
// button on turns the others of its group off, and only the button turned on reports.

#include "toolbox/framework/LControl.h"

class LRadioButton : public LControl {
public:
    static constexpr ClassIDT class_ID = FourCC("rdbt");

    LRadioButton(PaneIDT paneID, Rect frame, MessageT message, const std::string& title,
                 SInt32 group = 0, SInt32 value = 0);

    SInt32 GetGroup() const { return mGroup; }
    // Whether the other button belongs to this one's group.
    bool SharesGroupWith(const LRadioButton& other) const;

    // On turns the group's other buttons off, quietly, before this one reports.
    void SetValue(SInt32 value) override;
    void SimulateHotSpotClick(SInt16 hotSpot = 1) override;

protected:
    void HotSpotResult(SInt16 hotSpot) override;

private:
    SInt32 mGroup;
};
