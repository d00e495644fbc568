#pragma once
// The attribute browser: a document's floating palette of tabs over a panel area, a panel a
// tab, each panel editing one of the document's definition tables. The window re-sends the
// tabs' switch to its panel broadcaster, which the panel area and every installed panel
// hear; every tab change and every document-wide update installs the made panels again,
// which rebuilds their lists.

#include "windows/secondary/HypertextViewPalette.h"

class AttributeViewPanel;
class LMultiPanelView;
class LTabsControl;
namespace toolbox {
struct WindowResource;
}

class AttributeView : public HypertextViewPalette {
public:
    static constexpr ClassIDT class_ID = FourCC("AtVw");
    static constexpr ResIDT kWindowID = 2600;
    static constexpr int kViewKind = 202;
    static constexpr PaneIDT kTabs = 2601;
    static constexpr PaneIDT kPanelArea = 2602;
    // The tabs' switch message, heard through the panel broadcaster.
    static constexpr MessageT msg_SwitchPanel = 100;
    // The six panels' ids, in tab order.
    static constexpr PaneIDT kFirstPanel = 2620;
    static constexpr int kPanelCount = 6;
    static constexpr PaneIDT userPanel = kFirstPanel;
    static constexpr PaneIDT systemPanel = kFirstPanel + 1;
    static constexpr PaneIDT stampPanel = kFirstPanel + 3;

    AttributeView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~AttributeView() override;

    // The window, list and panel classes, and the maker of view kind 202.
    static void Register();
    // Made from its layout under the commander, bound to the document, its panels installed,
    // and shown; 'nilP' when the window cannot be made.
    static AttributeView* Create(Hypertext* hypertext, LCommander* super);

    // Installs the panel with the panel broadcaster and the document; nothing for none.
    virtual void TryToInstall(AttributeViewPanel* panel);
    // Installs every panel made so far, then titles the window.
    virtual void Set();

    LBroadcaster& GetPanelBroadcaster() { return mPanels; }
    LTabsControl* GetTabs() const;
    LMultiPanelView* GetPanelArea() const;
    // The panel of the id, when it has been made.
    AttributeViewPanel* FindPanel(PaneIDT id) const;

    void FinishCreateSelf() override;
    void ListenToMessage(MessageT message, void* param) override;
    // The arrows step the panels' lists; typed characters feed the typeahead; every other key
    // goes where a palette sends it.
    bool HandleKeyPress(const EventRecord& event) override;
    bool IsLayoutNeeded(const Node* note, unsigned long flags) override;
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override;
    void Update(const Node* note) override;
    void UpdateAfterRules(const Node*) override {}
    // A tab number from 1, or a panel's id.
    void ShowPanel(int n) override;
    void ListenTo(long paneID) override;
    std::string WindowTitle() const override;
    void MouseWheel(int delta) override;
    void DoTypeahead() override;

private:
    // A tab can be chosen only once its panel's class is there to make it.
    void EnableTabs();

    LBroadcaster mPanels;
};
