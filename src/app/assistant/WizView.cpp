/*
 * Carries an assistant's panels in one window and turns its controls' messages into calls on the
 * runner. Create makes the window, listens to its buttons and ties it to the runner; Install then
 * swaps the panel view, listens to the new controls and finds the picture pane. Window and runner
 * point at each other, and whichever goes first must clear the other's pointer.
 */
#include "app/assistant/WizView.h"

#include "app/assistant/JPEGImage.h"
#include "app/assistant/Wizard.h"
#include "foundation/PString.h"
#include "foundation/UTF8Text.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LProgressBar.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

WizView::WizView(ResIDT windowID, const std::string& title, Rect globalBounds,
                 LCommander* superCommander)
    : LWindow(windowID, title, globalBounds, superCommander), EPane(this) {}

WizView::~WizView() {
    // A runner still attached is told that its window is gone, so that it does not delete it
    // again. The pointer is cleared before the call, and a runner that closes the window itself
    // has already detached through For.
    if (Wizard* runner = mRunner) {
        mRunner = nullptr;
        runner->WindowGone(this);
    }
}

void WizView::RegisterClass() {
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<WizView>(r.id, r.title, r.bounds, super);
            });
        return true;
    }();
    (void)registered;
}

WizView* WizView::Create(Wizard* runner, LCommander* superCommander) {
    RegisterClass();
    JPEGImage::RegisterClass();
    std::unique_ptr<LWindow> made;
    try {
        made = LWindow::CreateWindow(kWindowID, superCommander);
    } catch (const LException&) {
        Throw_(err_NilPointer);
    }
    // The resource may yield a window of another class; that one is destroyed with `made` when the
    // throw leaves.
    auto* window = dynamic_cast<WizView*>(made.get());
    if (window == nullptr)
        Throw_(err_NilPointer);
    // From here the window is a raw pointer, which the runner deletes in CloseWindow.
    made.release();
    window->ListenTo(kNextButton);
    window->ListenTo(kBackButton);
    window->For(runner);
    window->Show();
    return window;
}

void WizView::FinishCreateSelf() { LWindow::FinishCreateSelf(); }

void WizView::For(Wizard* runner) { mRunner = runner; }

void WizView::ListenTo(PaneIDT id) {
    if (auto* control = dynamic_cast<LBroadcaster*>(GetPane(id)); control != nullptr)
        control->AddListener(this);
}

void WizView::Install(long id) {
    // The old panel is removed and destroyed at once, so that the fixed pane ids find only the new
    // panel's panes.
    if (LPane* old = FindPaneByID(panelViewID); old != nullptr && old != this)
        if (LView* super = old->GetSuperView())
            super->RemoveSubPane(old).reset();
    // It pointed into the view just removed. It is cleared before the return below, which leaves
    // the window with no panel when the resource is missing or is not a plain view.
    mPicture = nullptr;
    const toolbox::WindowResource* resource =
        toolbox::ResourceStore::Get().FindWindow(ResIDT(id));
    if (resource == nullptr || resource->classID != LView::class_ID)
        return;
    const Rect& bounds = resource->bounds;
    auto view = std::make_unique<LView>(panelViewID, bounds);
    LWindow::BuildPanes(*view, resource->panes, this);
    auto* panel = static_cast<LView*>(AddSubPane(std::move(view)));
    // The panes are finished only once the view is in the window and they have all been built.
    panel->ForEachPane([](LPane& pane) { pane.FinishCreate(); });
    ListenTo(chooseFolderID);
    // The range 140 to 146 takes in the six choices and the link button, whose ids follow one
    // another. ListenTo skips an id the panel does not have, so one list serves all panel kinds.
    for (PaneIDT choice = choice1ID; choice <= urlID; ++choice)
        ListenTo(choice);
    ListenTo(string1ID);
    mPicture = Get<JPEGImage>(pictureID);
    Refresh();
}

void WizView::SetPicture(SFile& file) {
    if (mPicture)
        mPicture->Set(file);
}

void WizView::ClearPicture() {
    if (mPicture)
        mPicture->Clear();
}

void WizView::SetProgress(int value) { SetCtlValue(kProgressBar, value); }

void WizView::SetProgressLimits(int minimum, int maximum) {
    // Without a progress bar the limits are dropped.
    if (auto* bar = Get<LProgressBar>(kProgressBar)) {
        bar->SetMinValue(minimum);
        bar->SetMaxValue(maximum);
    }
}

int WizView::GetProgress() const { return GetCtlValue(kProgressBar); }

void WizView::BumpProgress(int by) { SetProgress(GetProgress() + by); }

void WizView::SetDescriptor(const unsigned char* title) {
    // A null title leaves the old one in place.
    if (title != nullptr)
        LPane::SetDescriptor(std::string(PString(title).c_str()));
}

void WizView::SetUTF8Descriptor(const std::string& title) {
    LWindow::SetUTF8Descriptor(UTF8Text::Prefix(title, 255));
}

void WizView::SetFolderPath(const std::string& path) {
    if (LPane* pane = GetPane(filePathID))
        pane->SetUTF8Descriptor(path);
}

std::string WizView::GetFolderPath() const {
    LPane* pane = GetPane(filePathID);
    return pane != nullptr ? pane->GetUTF8Descriptor() : std::string();
}

void WizView::ListenToMessage(MessageT message, void*) {
    // Messages that arrive before For has set a runner, or after it has been cleared, are dropped.
    if (mRunner == nullptr)
        return;
    // The runner may end itself, and this window with it: nothing here follows the call.
    switch (message) {
    case kNextButton:
        mRunner->Next();
        return;
    case kBackButton:
        mRunner->Previous();
        return;
    case chooseFolderID:
        mRunner->ChooseFolder();
        return;
    case urlID:
        mRunner->URLButton(urlID);
        return;
    case string1ID:
        mRunner->StringChanged(string1ID);
        return;
    default:
        // The six choices share one call and are told apart by the id passed on.
        if (message >= choice1ID && message <= choice6ID)
            mRunner->ChoiceButton(long(message));
        return;
    }
}
