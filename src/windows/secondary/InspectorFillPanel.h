#pragma once
// The inspector's fill panel: the selected notes' colour and second colour, pattern, fill
// image, badge and translucency.

#include "windows/secondary/InspectorViewPanel.h"

#include <memory>

class BadgeMenu;
class FillMenu;
class SMenu;

class InspectorFillPanel : public InspectorViewPanel {
public:
    static constexpr ClassIDT class_ID = FourCC("IFil");
    static constexpr PaneIDT kColor = 30;
    static constexpr PaneIDT kColorModifier = 31;
    static constexpr PaneIDT kPattern = 32;
    static constexpr PaneIDT kColor2 = 33;
    static constexpr PaneIDT kColor2Modifier = 34;
    static constexpr PaneIDT kFill = 35;
    static constexpr PaneIDT kTranslucent = 36;
    static constexpr PaneIDT kColorSwatch = 37;
    static constexpr PaneIDT kColor2Swatch = 38;
    static constexpr PaneIDT kBadge = 50;

    // The "Pattern" value of each pattern pop-up item, by item number; "*" ends the table.
    static const char* const patterns[10];

    InspectorFillPanel(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~InspectorFillPanel() override;

    static void RegisterClass() { RegisterPanel<InspectorFillPanel>(); }

    void FinishCreate() override;
    void ListenToMessage(MessageT message, void* param) override;
    void Build() override;

    virtual void DoColor();
    virtual void DoColor2();
    virtual void DoPattern();
    virtual void DoFill();
    virtual void DoBadge();
    virtual void DoTranslucent();
    virtual void DisableAllControls(const NodeVector& selection);
    virtual void EnableAllControls(const NodeVector& selection);

private:
    ColorMenus* mColor = nullptr;  // owned by the base
    ColorMenus* mColor2 = nullptr; // owned by the base
    std::unique_ptr<SMenu> mFillPopup;
    std::unique_ptr<FillMenu> mFills;
    std::unique_ptr<BadgeMenu> mBadges; // owns the badge pop-up's menu object
};
