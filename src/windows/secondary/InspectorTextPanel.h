#pragma once
// The inspector's text panel: the look of the selected notes' text (background colour,
// paragraph and line spacing). Text open for editing is written into its notes before a
// change, and the views hear of the change once.

#include "windows/secondary/InspectorViewPanel.h"

#include <functional>

class LAction;

class InspectorTextPanel : public InspectorViewPanel {
public:
    static constexpr ClassIDT class_ID = FourCC("ITxP");
    // The colour binding's pop-up, modifier and swatch, then the two spacing pop-ups; each
    // tells its own id.
    static constexpr PaneIDT kBackground = 83;
    static constexpr PaneIDT kModifier = 84;
    static constexpr PaneIDT kSwatch = 85;
    static constexpr PaneIDT kParagraphSpacing = 86;
    static constexpr PaneIDT kLineSpacing = 87;

    InspectorTextPanel(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~InspectorTextPanel() override;
    static void RegisterClass();

    // The colour alone follows the selection; the spacing pop-ups stay enabled.
    virtual void DisableAllControls(const NodeVector& selection);
    virtual void EnableAllControls(const NodeVector& selection);
    virtual void DoBackground();
    // Item i stands for 2 × i − 2 points.
    virtual void DoParagraphSpacing();
    // "normal" removes the notes' own spacing; "150%" sets 150.
    virtual void DoLineSpacing();

    void Build() override;
    void ListenToMessage(MessageT message, void* param) override;
    void FinishCreate() override;

private:
    // Inside one change batch, with every view's pending text written into its note, posts
    // the action made for the selection.
    void PostInscribed(const std::function<LAction*(const NodeVector&)>& make);

    ColorMenus* mBackground = nullptr; // owned by the panel base
};
