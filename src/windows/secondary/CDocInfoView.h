#pragma once
// The application's document info window: the base window's figures, and how long the
// document's slowest agent pass took and how many agents and aliases it has, each in the
// pane of its id when the window has it.

#include "windows/secondary/DocInfoView.h"

class CDocInfoView : public DocInfoView {
public:
    static constexpr ClassIDT class_ID = FourCC("CDIf");
    static constexpr PaneIDT kAgentTimePaneID = 3175;
    static constexpr PaneIDT kAgentCountPaneID = 3176;
    static constexpr PaneIDT kAliasCountPaneID = 3177;

    CDocInfoView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~CDocInfoView() override;

    // The window class, and the maker of view kind 12 in the application's set.
    static void RegisterClass();
    static CDocInfoView* Create(Hypertext* hypertext, Node* note, LCommander* commander);

    // The value in decimal and the suffix, in the pane of that id; nothing without it.
    virtual void SetInt(unsigned long value, long paneID, const std::string& suffix);

    std::string WindowTitle() const override;
    void Set() override;
};
