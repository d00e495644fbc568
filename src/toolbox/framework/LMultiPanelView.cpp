/*
 * Builds panels from resources as hidden subpanes and keeps at most one of them showing. A switch
 * comes through ListenToMessage or a direct SwitchToPanel, which has MakePanel build a panel not
 * made before. Nothing shows until the first switch, as mCurrent starts at 0. Panels should be
 * made once the view lies in its window, since their commander is asked for during the building.
 */
#include "toolbox/framework/LMultiPanelView.h"

#include "toolbox/framework/LException.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"

#include <memory>

LMultiPanelView::LMultiPanelView(PaneIDT paneID, Rect frame, MessageT switchMessage)
    : LView(paneID, frame), mSwitchMessage(switchMessage) {}

LMultiPanelView::~LMultiPanelView() = default;

void LMultiPanelView::AddPanel(ResIDT panelID) { mPanels.push_back({panelID, nullptr}); }

ResIDT LMultiPanelView::GetPanelResID(UInt16 index) const {
    return index >= 1 && index <= mPanels.size() ? mPanels[index - 1].resID : 0;
}

void LMultiPanelView::CreateAllPanels() {
    for (Panel& panel : mPanels)
        if (panel.view == nullptr)
            MakePanel(panel);
}

LView* LMultiPanelView::FindPanel(UInt16 index) const {
    return index >= 1 && index <= mPanels.size() ? mPanels[index - 1].view : nullptr;
}

LView* LMultiPanelView::GetPanel(UInt16 index) {
    if (index < 1 || index > mPanels.size())
        return nullptr;
    Panel& panel = mPanels[index - 1];
    return panel.view != nullptr ? panel.view : MakePanel(panel);
}

LCommander* LMultiPanelView::Commander() const {
    // The panes that take keys work under the window the view lies in.
    return GetHostWindow();
}

LView* LMultiPanelView::MakePanel(Panel& panel) {
    const toolbox::WindowResource* resource = toolbox::ResourceStore::Get().FindWindow(panel.resID);
    // A resource of another class counts as missing. The panel's view stays null, so the next
    // GetPanel tries again.
    if (resource == nullptr || resource->classID != LView::class_ID)
        return nullptr;
    const Rect frame = GetFrame();
    auto view =
        std::make_unique<LView>(PaneIDT(panel.resID), Rect{0, 0, SInt16(frame.bottom - frame.top),
                                                           SInt16(frame.right - frame.left)});
    LWindow::BuildPanes(*view, resource->panes, Commander());
    view->Hide();
    panel.view = static_cast<LView*>(AddSubPane(std::move(view)));
    // Runs only when all the panes are built and the panel is in the pane tree.
    panel.view->ForEachPane([](LPane& pane) { pane.FinishCreate(); });
    return panel.view;
}

void LMultiPanelView::SwitchToPanel(UInt16 index) {
    if (index == mCurrent || index < 1 || index > mPanels.size())
        return;
    // Fetched before the shown panel is hidden, so a panel that can't be made leaves the old one
    // showing.
    LView* next = GetPanel(index);
    if (next == nullptr)
        return;
    if (LView* shown = GetCurrentPanel())
        shown->Hide();
    mCurrent = index;
    next->Show();
    Refresh();
    SInt32 number = index;
    // The parameter points to a local, so a listener must copy the number and not keep the
    // pointer.
    BroadcastMessage(msg_PanelShown, &number);
}

void LMultiPanelView::ListenToMessage(MessageT message, void* param) {
    // msg_Nothing is the default switch message, so it has to be refused even when it matches.
    if (message != mSwitchMessage || message == msg_Nothing || param == nullptr)
        return;
    const SInt32 index = *static_cast<SInt32*>(param);
    // Checked before narrowing to 16 bits, where 65537 would turn into panel 1.
    if (index >= 1 && index <= SInt32(mPanels.size()))
        SwitchToPanel(UInt16(index));
}
