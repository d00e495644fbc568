#pragma once
// A view that shows one of several panels at a time, each a view built from a view resource
// the size of this view. Panels are made all at once, or each on its first showing, and then
// kept; a broadcaster's switch message (a tab strip's) with a panel number shows that panel.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LView.h"

#include <vector>

class LCommander;

class LMultiPanelView : public LView, public LListener, public LBroadcaster {
public:
    static constexpr ClassIDT class_ID = FourCC("mpvw");
    // Broadcast after another panel came to show, with its number.
    static constexpr MessageT msg_PanelShown = FourCC("mpSh");

    // switchMessage: the message whose SInt32 parameter names the panel to show.
    LMultiPanelView(PaneIDT paneID, Rect frame, MessageT switchMessage = msg_Nothing);
    ~LMultiPanelView() override;

    // The view resource of the next panel; panels are numbered from 1 in the order added.
    void AddPanel(ResIDT panelID);
    UInt16 GetPanelCount() const { return UInt16(mPanels.size()); }
    ResIDT GetPanelResID(UInt16 index) const;
    // Makes every panel not yet made, hidden until shown.
    void CreateAllPanels();
    // The panel, made on first asking; null for a number out of range or a missing resource.
    LView* GetPanel(UInt16 index);
    // The panel if it has been made, without making it.
    LView* FindPanel(UInt16 index) const;
    // Shows the panel and hides the one shown before; an unknown number changes nothing.
    void SwitchToPanel(UInt16 index);
    UInt16 GetCurrentIndex() const { return mCurrent; }
    LView* GetCurrentPanel() const { return FindPanel(mCurrent); }

    MessageT GetSwitchMessage() const { return mSwitchMessage; }
    void SetSwitchMessage(MessageT message) { mSwitchMessage = message; }

    // The switch message shows the panel its parameter names.
    void ListenToMessage(MessageT message, void* param) override;

private:
    struct Panel {
        ResIDT resID = 0;
        LView* view = nullptr; // a subpane, owned as one
    };
    LView* MakePanel(Panel& panel);
    LCommander* Commander() const;

    std::vector<Panel> mPanels;
    UInt16 mCurrent = 0;
    MessageT mSwitchMessage;
};
