#pragma once
// The inspector's name panel: how the selected notes' names are drawn on a map (colour,
// alignment, bold, strike-through), each change one undoable action over all of them.

#include "windows/secondary/InspectorViewPanel.h"

class InspectorNamePanel : public InspectorViewPanel {
public:
    static constexpr ClassIDT class_ID = FourCC("INmP");
    // The colour binding's pop-up, modifier and swatch, then the other controls; each tells
    // its own id.
    static constexpr PaneIDT kColor = 70;
    static constexpr PaneIDT kModifier = 71;
    static constexpr PaneIDT kSwatch = 72;
    static constexpr PaneIDT kAlignment = 73;
    static constexpr PaneIDT kBold = 74;
    static constexpr PaneIDT kStrike = 75;

    InspectorNamePanel(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~InspectorNamePanel() override;
    static void RegisterClass();

    virtual void DisableAllControls(const NodeVector& selection);
    virtual void EnableAllControls(const NodeVector& selection);
    // Each does nothing for an empty selection.
    virtual void DoColor();
    virtual void DoAlign();
    virtual void DoBold();
    virtual void DoStrike();

    void Build() override;
    void ListenToMessage(MessageT message, void* param) override;
    void FinishCreate() override;

private:
    // "true" or "false" for the check box, set on every selected note.
    void SetFlag(const char* attribute, PaneIDT box);

    ColorMenus* mColor = nullptr; // owned by the panel base
};
