/*
 * Sends clicks, simulated clicks and value changes alike through SetValue, which first clears the
 * other lit buttons of the group among the super view's subpanes and then sets its own value
 * through LControl.
 */
#include "toolbox/framework/LRadioButton.h"

#include "toolbox/framework/LView.h"

LRadioButton::LRadioButton(PaneIDT paneID, Rect frame, MessageT message, const std::string& title,
                           SInt32 group, SInt32 value)
    : LControl(paneID, frame, message, value != 0 ? 1 : 0, 0, 1), mGroup(group) {
    SetDescriptor(title);
}

bool LRadioButton::SharesGroupWith(const LRadioButton& other) const {
    return &other != this && other.mGroup == mGroup && other.GetSuperView() == GetSuperView();
}

void LRadioButton::SetValue(SInt32 value) {
    // Only a change from off to on touches the group; setting 0 changes this button alone and can
    // leave the group with none on.
    if (value != 0 && GetValue() == 0) {
        if (LView* super = GetSuperView()) {
            for (const auto& pane : super->GetSubPanes()) {
                auto* other = dynamic_cast<LRadioButton*>(pane.get());
                if (other == nullptr || !SharesGroupWith(*other) || other->GetValue() == 0)
                    continue;
                // The earlier state is kept so that a button already silent stays silent
                // afterwards.
                const bool was = other->IsBroadcasting();
                other->StopBroadcasting();
                other->LControl::SetValue(0);
                if (was)
                    other->StartBroadcasting();
            }
        }
    }
    LControl::SetValue(value != 0 ? 1 : 0);
}

void LRadioButton::SimulateHotSpotClick(SInt16) {
    if (IsEnabled())
        SetValue(1);
}

void LRadioButton::HotSpotResult(SInt16) { SetValue(1); }
