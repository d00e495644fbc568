/*
 * Shows the running version beside the latest one recorded in the application preferences and
 * offers the configured download page. Register makes the window class and the view kind known
 * during static initialization; Create then builds the window and listens to its controls.
 * FinishCreateSelf gives the button its page and fills in the notice, and a press comes back
 * through ListenToMessage to ShowUpdateNow. Both the configured text and the button's address pass
 * through WebPage before they are used.
 */
#include "windows/secondary/UpdateView.h"

#include "app/Config.h"
#include "app/Prefs.h"
#include "app/VersionInfo.h"
#include "document/HypertextDoc.h"
#include "foundation/CharacterClass.h"
#include "foundation/Parser.h"
#include "foundation/Version.h"
#include "hypertext/WindowMakers.h"
#include "platform/Browser.h"
#include "platform/CURLPushButton.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"

#include <memory>
#include <sstream>

namespace {

bool StartsWithNoCase(const std::string& text, const char* start) {
    std::size_t i = 0;
    for (; start[i] != '\0'; ++i)
        if (i >= text.size() || ascii::ToLower(static_cast<unsigned char>(text[i])) != start[i])
            return false;
    return true;
}

} // namespace

UpdateView::UpdateView(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextViewPalette(r.id, r.title, r.bounds, superCommander) {
    mViewKind = kViewKind;
}

UpdateView::~UpdateView() = default;

void UpdateView::Register() {
    // The static makes the window and button classes register once, however often this is called;
    // the view maker below is registered on each call.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterWindow(
            class_ID, [](const toolbox::WindowResource& r, LCommander* super) {
                return std::make_unique<UpdateView>(r, super);
            });
        CURLPushButton::RegisterClass();
        return true;
    }();
    (void)registered;
    WindowMakers::Register(WindowMakers::Set::kApplication, kViewKind,
                           [](Hypertext* hypertext, Node*, HypertextDoc* document) {
                               return Create(hypertext, static_cast<LCommander*>(document));
                           });
}

UpdateView* UpdateView::Create(Hypertext* hypertext, LCommander* commander) {
    auto* view = MakeFromResource<UpdateView>(kWindowID, commander);
    // A control that already has this listener is skipped, since a second entry could deliver one
    // press twice and open the page twice.
    for (const auto& pane : view->GetSubPanes())
        if (auto* control = dynamic_cast<LBroadcaster*>(pane.get());
            control && !control->HasListener(view))
            control->AddListener(view);
    if (hypertext)
        view->ForHypertext(hypertext);
    view->SetWindowTitle();
    view->Show();
    return view;
}

std::string UpdateView::NoticeText(const Version& running, const Version& latest) {
    std::ostringstream text;
    text << "This is Wisp " << running << ".\r";
    text << "The latest release is version " << latest << ".\r";
    return std::move(text).str();
}

std::string UpdateView::DownloadPage() { return WebPage(Config().DownloadPage); }

std::string UpdateView::WebPage(const std::string& text) {
    const std::string page = Parser::Trim(text);
    // Control characters, DEL and blanks inside the address refuse the whole text; blanks around
    // it are already trimmed off. Bytes from 0x80 up pass.
    for (unsigned char c : page)
        if (c < 0x20 || c == 0x7F || c == ' ')
            return {};
    // A web address with a host; a path, an option or another scheme is never carried.
    for (const char* scheme : {"http://", "https://"}) {
        const std::size_t length = std::char_traits<char>::length(scheme);
        if (StartsWithNoCase(page, scheme) && page.size() > length && page[length] != '/')
            return page;
    }
    return {};
}

void UpdateView::FinishCreateSelf() {
    if (Window* window = GetWindow())
        window->AllowForDock();
    if (auto* button = Get<CURLPushButton>(kDownloadButton)) {
        const std::string page = DownloadPage();
        button->SetURL(page);
        // An empty page means the configured text was refused, so the button is turned off.
        if (page.empty())
            button->Disable();
        else
            button->Enable();
    }
    Set();
}

// Runs when the window is finished and again on each Update, so the notice is recorded as shown
// each time. The guard comes first because Prefs::Get is meant for when the global preferences
// exist.
void UpdateView::Set() {
    if (!Prefs::IsGlobalSet())
        return;
    Prefs* prefs = Prefs::Get();
    SetUTF8StaticText(kNoticeText, NoticeText(VersionInfo::GetVersion(), prefs->mLastVersionSeen));
    prefs->UpdateViewHasBeenShown();
}

void UpdateView::ShowUpdateNow() {
    auto* button = Get<CURLPushButton>(kDownloadButton);
    if (button == nullptr)
        return;
    // Without an address the button answers its title, which is no web page.
    const std::string page = WebPage(button->GetURL());
    if (!page.empty())
        Browser::Launch(page);
}

void UpdateView::ListenToMessage(MessageT message, void*) {
    if (message == MessageT(kDownloadButton))
        ShowUpdateNow();
}

void UpdateView::Update(const Node*) { Set(); }

std::string UpdateView::WindowTitle() const { return "A Newer Wisp Is Available"; }

namespace {
// The initializer is there for its side effect: the comma expression calls Register and yields
// true.
[[maybe_unused]] const bool sRegistered = (UpdateView::Register(), true);
} // namespace
