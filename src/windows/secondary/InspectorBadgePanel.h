/*
 * Declares a panel with a single control, whose id serves both to find the pop-up and to recognise
 * its message.
 */
#pragma once
// The inspector's badge panel: the selected notes' badge image.

#include "windows/secondary/InspectorViewPanel.h"

#include <memory>

class BadgeMenu;

class InspectorBadgePanel : public InspectorViewPanel {
public:
    static constexpr ClassIDT class_ID = FourCC("IBdg");
    static constexpr PaneIDT kBadge = 50;

    InspectorBadgePanel(const toolbox::PaneResource& resource, LCommander* superCommander);
    // Defined in the source file, where BadgeMenu is complete: unique_ptr cannot delete a type
    // that is only declared.
    ~InspectorBadgePanel() override;

    static void RegisterClass() { RegisterPanel<InspectorBadgePanel>(); }

    void FinishCreate() override;
    void ListenToMessage(MessageT message, void* param) override;
    void Build() override;

    virtual void DisableAllControls(const NodeVector& selection);
    virtual void EnableAllControls(const NodeVector& selection);
    virtual void DoBadge();

private:
    std::unique_ptr<BadgeMenu> mBadges; // owns the badge pop-up's menu object
};
