#pragma once
// The inspector: a document's floating palette that shows the appearance of the selected
// notes and changes it, one undoable action over all of them per change of a control. Its
// tabs choose among five panel slots; a slot's panels are made the first time its tab shows.
// A change notification only marks the palette stale: the panels are rebuilt once, when the
// event or action that changed the document has ended.

#include "windows/secondary/HypertextViewPalette.h"

class InspectorViewPanel;
class LMultiPanelView;
class LTabsControl;
namespace toolbox {
struct WindowResource;
}

class InspectorView : public HypertextViewPalette {
public:
    static constexpr ClassIDT class_ID = FourCC("InsV");
    static constexpr ResIDT kWindowID = 256;
    static constexpr int kViewKind = 211;
    static constexpr PaneIDT kTabs = 100;
    static constexpr PaneIDT kPanelArea = 101;
    // The tabs' value message, passed on to the panel area and the panels.
    static constexpr MessageT msg_SwitchPanel = 100;
    // A slot's panel resource, and the pane id of its first panel: 650 for tab 1 to 654.
    static constexpr ResIDT kFirstPanel = 650;
    static constexpr int kPanelCount = 5;
    // The panels, by pane id. A slot's first panel has the slot's id; the badge panel shares
    // the shadow panel's slot and the text panel the name panel's.
    static constexpr PaneIDT kFillPanel = 650;
    static constexpr PaneIDT kBorderPanel = 651;
    static constexpr PaneIDT kShadowPanel = 652;
    static constexpr PaneIDT kNamePanel = 653;
    static constexpr PaneIDT kQuickStampPanel = 654;
    static constexpr PaneIDT kBadgePanel = 655;
    static constexpr PaneIDT kTextPanel = 656;

    InspectorView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~InspectorView() override;

    // The palette and panel classes, and the maker of view kind 211.
    static void Register();
    // Made from its window resource under the commander, given the document, its panels
    // filled, and shown; 'nilP' when the window cannot be made.
    static InspectorView* Create(Hypertext* hypertext, LCommander* super);

    // Installs every panel made so far and retitles the window.
    virtual void Set();
    // Whether a change waits for the panels to be rebuilt.
    bool IsStale() const { return mStale; }

    LBroadcaster& GetPanelBroadcaster() { return mPanels; }
    LTabsControl* GetTabs() const;
    LMultiPanelView* GetPanelArea() const;
    // The inspector panel of that pane id anywhere in the window, when it has been made.
    InspectorViewPanel* FindPanel(PaneIDT id) const;
    // The panels made so far, slot by slot.
    std::vector<InspectorViewPanel*> Panels() const;

    void FinishCreateSelf() override;
    void ListenToMessage(MessageT message, void* param) override;
    // The arrows tell the panels and count as not handled; other keys go to the front
    // document window.
    bool HandleKeyPress(const EventRecord& event) override;
    bool IsLayoutNeeded(const Node* note, unsigned long flags) override;
    void Update(const Node* note) override;
    void UpdateAfterRules(const Node* note) override { Update(note); }
    // Rebuilds the panels when a change is waiting.
    void LayoutIfNeeded() override;
    void SpendTime(const EventRecord& event) override;
    // A tab number from 1, or a slot's panel resource id.
    void ShowPanel(int n) override;
    void ListenTo(long paneID) override;
    std::string WindowTitle() const override;
    void MouseWheel(int delta) override;
    void DoTypeahead() override;

private:
    // A tab can be chosen only once its slot's panel resource is there.
    void EnableTabs();

    LBroadcaster mPanels;
    bool mStale = false;
};
