#pragma once
// The inspector's shadow panel: whether the selected notes cast a shadow, its distance, blur
// and colour.

#include "windows/secondary/InspectorViewPanel.h"

class InspectorShadowPanel : public InspectorViewPanel {
public:
    static constexpr ClassIDT class_ID = FourCC("IShd");
    static constexpr PaneIDT kShadow = 60;
    static constexpr PaneIDT kDistance = 61;
    static constexpr PaneIDT kBlur = 62;
    static constexpr PaneIDT kColorSwatch = 63;
    static constexpr PaneIDT kColor = 64;
    static constexpr PaneIDT kColorModifier = 65;
    // A distance or blur is kept within this many pixels either way.
    static constexpr long kLimit = 100;

    InspectorShadowPanel(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~InspectorShadowPanel() override;

    static void RegisterClass() { RegisterPanel<InspectorShadowPanel>(); }

    void FinishCreate() override;
    void ListenToMessage(MessageT message, void* param) override;
    void Build() override;

    virtual void DisableAllControls(const NodeVector& selection);
    virtual void EnableAllControls(const NodeVector& selection);
    // One note takes the shown shadow, distance and blur together; several notes take only
    // what the control last changed, so each keeps its own other values.
    virtual void DoShadow();
    virtual void DoColor();

    // The field's text as a whole number: blanks skipped, an optional sign, the digits up to
    // the first other character (0 for none), then kept within the limit.
    static long ReadLimited(const std::string& text);

private:
    ColorMenus* mColor = nullptr; // owned by the base
    PaneIDT mChanged = kShadow;
};
