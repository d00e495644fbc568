/*
 * Displays a document's network activity by reading it afresh on each message instead of storing
 * it. Create binds the palette to the hypertext and listens to it; reports then arrive in
 * ListenToMessage, which sends fetcher status to Set and agent names to SetAgent, while the
 * button's message starts an update. Set also decides whether that button is enabled, from the
 * notes that fetch themselves and the mail preference.
 */
#include "windows/secondary/NetStatus.h"

#include "app/Prefs.h"
#include "exchange/Fetcher.h"
#include "hypertext/Larch.h"
#include "model/Node.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LProgressBar.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/StDontListen.h"

#include <algorithm>
#include <memory>

NetStatus::NetStatus(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextViewPalette(r.id, r.title, r.bounds, superCommander) {
    mViewKind = kViewKind;
}

NetStatus::~NetStatus() {
    // Nothing the fetcher or the document says may reach a palette being taken down.
    StopListening();
}

void NetStatus::Register() {
    // The progress bar's class is the framework's own, known to every window.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<NetStatus>(r, super);
            });
        return true;
    }();
    (void)registered;
}

NetStatus* NetStatus::Create(Hypertext* hypertext, LCommander* commander) {
    auto* view = MakeFromResource<NetStatus>(kWindowID, commander);
    if (hypertext) {
        view->ForHypertext(hypertext);
        if (!hypertext->HasListener(view))
            hypertext->AddListener(view);
    }
    // A null hypertext, or one that is not a Larch, gives a null fetcher, which Set accepts.
    auto* larch = dynamic_cast<Larch*>(hypertext);
    view->Set(larch ? larch->GetFetcher() : nullptr);
    view->SetWindowTitle();
    view->Show();
    return view;
}

void NetStatus::FinishCreateSelf() {
    if (Window* window = GetWindow())
        window->AllowForDock();
    ListenToControl(kUpdateNow);
    // The document is bound later, in Create, so this leaves the button disabled until then.
    Set(nullptr);
    StartListening();
}

void NetStatus::Set(Fetcher* fetcher) {
    StDontListen quiet(this);
    // A mail check counts as one more item, so the button is enabled for it even when no note has
    // AutoFetch on. The notes are walked from the root each time Set runs.
    const int n = Fetchable() + (CheckingEmail() ? 1 : 0);
    EPane::Enable(kUpdateNow, n != 0);
    // Without a fetcher the status text and the bar keep what they last showed.
    if (!fetcher)
        return;
    SetUTF8StaticText(kStatusText, fetcher->StatusMessage());
    auto* bar = Get<LProgressBar>(kProgressBar);
    if (!bar)
        return;
    const int t = fetcher->ToDo();
    if (t <= 0) {
        bar->Hide();
        return;
    }
    // A fetcher may have more queued than the notes counted here: the bar never goes below
    // its start.
    const int most = std::max(n, t);
    // With n = 10 and t = 4 the bar runs to 10 and stands at 6; with n = 3 and t = 8 it runs to 8
    // and stands at 0.
    bar->SetMinValue(0);
    bar->SetMaxValue(most);
    bar->SetValue(most - t);
    bar->Show();
}

void NetStatus::SetAgent(const std::string* name) {
    if (name && !name->empty())
        SetUTF8StaticText(kAgentText, *name);
    Refresh();
}

int NetStatus::Fetchable() const {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return 0;
    int count = 0;
    for (const Node* note = hypertext->Root(); note != nullptr; note = note->Next())
        if (!note->IsAlias() && note->GetBoolean("AutoFetch"))
            ++count;
    return count;
}

bool NetStatus::CheckingEmail() const {
    Hypertext* hypertext = GetHypertext();
    const Prefs* prefs = hypertext ? hypertext->GetPreferences() : nullptr;
    return prefs && prefs->mCheckMail != 0;
}

void NetStatus::ListenToMessage(MessageT message, void* param) {
    switch (message) {
    // The sender must pass an AbstractFetcher pointer, since a void pointer carries no type to
    // check. Any other fetcher becomes null in the dynamic cast and only refreshes the button.
    case Fetcher::kStatusChanged:
        // Other fetchers (the mail check) report under the same message; only the page
        // fetcher's status and queue are shown.
        Set(dynamic_cast<Fetcher*>(static_cast<AbstractFetcher*>(param)));
        return;
    case Hypertext::kCurrentAgentMessage:
        SetAgent(static_cast<const std::string*>(param));
        // Refresh only marks the pane for redrawing; this draws it now, without waiting for the
        // next update event.
        UpdatePort();
        return;
    case MessageT(kUpdateNow):
        if (auto* larch = dynamic_cast<Larch*>(GetHypertext()))
            larch->UpdateAllFromNetwork(true);
        return;
    default:
        return;
    }
}

void NetStatus::Update(const Node* note) {
    if (GetHypertext())
        HypertextView::Update(note);
}

std::string NetStatus::WindowTitle() const { return "Network Status"; }

namespace {
[[maybe_unused]] const bool sRegistered = (NetStatus::Register(), true);
} // namespace
