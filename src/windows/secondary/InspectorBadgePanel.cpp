/*
 * Shows the selected notes' shared badge in a pop-up and applies the user's choice back to them,
 * both through the menu object that FinishCreate must have made first.
 */
#include "windows/secondary/InspectorBadgePanel.h"

#include "map/pane/BadgeMenu.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LMenuController.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/StDontListen.h"

InspectorBadgePanel::InspectorBadgePanel(const toolbox::PaneResource& resource,
                                         LCommander* superCommander)
    : InspectorViewPanel(resource, superCommander) {}

InspectorBadgePanel::~InspectorBadgePanel() = default;

void InspectorBadgePanel::FinishCreate() {
    mBadges = BadgeMenu::ForButton(Get<LMenuController>(kBadge));
    ListenTo(kBadge);
}

void InspectorBadgePanel::ListenToMessage(MessageT message, void*) {
    if (message == kBadge)
        DoBadge();
}

void InspectorBadgePanel::Build() {
    // Held for the whole of Build, so that putting the shared badge into the pop-up is not
    // answered by DoBadge as if the user had chosen it.
    StDontListen quiet(this);
    const NodeVector selection = EnableBySelection(*this);
    ShowChoice(mBadges.get(), kBadge, selection, "Badge");
}

void InspectorBadgePanel::DisableAllControls(const NodeVector&) { EnableAll({kBadge}, false); }

void InspectorBadgePanel::EnableAllControls(const NodeVector&) { EnableAll({kBadge}, true); }

void InspectorBadgePanel::DoBadge() { ApplyChoice(mBadges.get(), kBadge); }
