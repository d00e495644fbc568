/*
 * Declares the panel together with the pane ids that its controls are found by and that its
 * message switch is written in.
 */
#pragma once
// The inspector's border panel: the selected notes' border colour, bevel, width and dash.

#include "windows/secondary/InspectorViewPanel.h"

class InspectorBorderPanel : public InspectorViewPanel {
public:
    static constexpr ClassIDT class_ID = FourCC("IBor");
    // The ids double as message numbers, so a control must send its own id to reach its method.
    static constexpr PaneIDT kColor = 40;
    static constexpr PaneIDT kColorModifier = 41;
    static constexpr PaneIDT kBevel = 42;
    static constexpr PaneIDT kWidth = 43;
    // Bound together with the colour pop-up and modifier; ListenToMessage has no case for it.
    static constexpr PaneIDT kColorSwatch = 45;
    static constexpr PaneIDT kDash = 46;

    InspectorBorderPanel(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~InspectorBorderPanel() override;

    static void RegisterClass() { RegisterPanel<InspectorBorderPanel>(); }

    void FinishCreate() override;
    void ListenToMessage(MessageT message, void* param) override;
    void Build() override;

    virtual void DisableAllControls(const NodeVector& selection);
    virtual void EnableAllControls(const NodeVector& selection);
    virtual void DoColor();
    virtual void DoStyle();
    virtual void DoWidth();
    virtual void DoDash();

private:
    // Null until FinishCreate makes the binding.
    ColorMenus* mColor = nullptr; // owned by the base
};
