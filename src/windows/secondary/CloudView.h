#pragma once
// The word cloud window: three tabs over three clouds of the window's note, of the note with
// every note inside it, and of the whole document. The window reads the stop list that the
// clouds leave out, hands the tabs' switch on to its panel view and installs the clouds again
// after each switch. Copy copies the cloud of the chosen tab.

#include "language/WordList.h"
#include "views/HypertextView.h"

#include <string>

class CloudPane;
class HypertextDoc;
class LMultiPanelView;
class LTabsControl;
namespace toolbox {
struct WindowResource;
}

class CloudView : public HypertextView {
public:
    static constexpr ClassIDT class_ID = FourCC("ClVw");
    static constexpr ResIDT kWindowID = 3250;
    static constexpr int kViewKind = 208;
    static constexpr PaneIDT kTabsID = 3201;
    static constexpr PaneIDT kPanelsID = 3202;
    // The tabs' value message, which the panel view switches on.
    static constexpr MessageT kSwitchMessage = 3250;
    // The three panels' view resources and the cloud panes they hold, in tab order.
    static constexpr ResIDT kFirstPanel = 3251;
    static constexpr PaneIDT kFirstCloud = 3220;
    static constexpr int kPanelCount = 3;
    static constexpr const char* kTitlePrefix = "Word Cloud: ";

    CloudView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~CloudView() override;

    // Makes window and panel resources able to name the window and the four clouds.
    static void Register();
    // The window over the document, on the note (the root for none) and shown. 'nilP' when
    // the window resource makes no cloud window.
    static CloudView* Create(Hypertext* hypertext, Node* note, HypertextDoc* document);

    // Installs the clouds made so far with the window as broadcaster and viewer; reads the
    // stop list first while it is empty.
    virtual void Set();
    // The cloud of the chosen tab on the clipboard.
    virtual void CopyText();
    virtual void InitializeStopList();
    virtual WordList StopList() const { return mStopList; }

    LTabsControl* GetTabs() const;
    LMultiPanelView* GetPanels() const;
    // The cloud of the tab (from 1), when its panel has been made.
    CloudPane* GetCloud(int tab) const;
    CloudPane* CurrentCloud() const;

    void FinishCreateSelf() override;
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;
    void ListenToMessage(MessageT message, void* param) override;
    void SetParent(Node* note) override;
    // A tab number from 1, or a panel's resource id.
    void ShowPanel(int n) override;
    std::string WindowTitle() const override;

private:
    // The chosen tab's cloud computes its words afresh.
    void ShowCurrentCloud();

    WordList mStopList;
};
