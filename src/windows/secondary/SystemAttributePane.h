#pragma once
// The attribute browser's panel of built-in attributes: every attribute and category below
// "System" that editors show, found by typeahead and stepped with the arrows; the default of
// an editable one that no preference backs can be changed, after the question about it.

#include "windows/secondary/AttributeViewPanel.h"

class SystemAttributePane : public AttributeViewPanel {
public:
    static constexpr ClassIDT class_ID = FourCC("SAtP");
    static constexpr PaneIDT kList = 2641;
    static constexpr PaneIDT kDefault = 2642;
    static constexpr PaneIDT kApply = 2647;

    SystemAttributePane(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~SystemAttributePane() override;
    static void RegisterClass();

    void Install(LBroadcaster* broadcaster, Hypertext* hypertext) override;
    void ListenToMessage(MessageT message, void* param) override;
    Attribute* GetSelectedAttribute(long paneID) override;
    void FinishCreate() override;
    // Selects the first row whose name starts with the window's typeahead text, byte for byte.
    void DoTypeahead() override;
    void ScrollDown() override;

    virtual void Apply();
    virtual void ChangedSelection();
    virtual void ScrollUp();
};
