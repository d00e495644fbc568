#pragma once
// The update notice: a small floating palette that names the running version and the latest
// release the update check has recorded, with a button that opens the download page.

#include "windows/secondary/HypertextViewPalette.h"

#include <string>

class Version;
namespace toolbox {
struct WindowResource;
}

class UpdateView : public HypertextViewPalette {
public:
    static constexpr ClassIDT class_ID = FourCC("UpdV");
    static constexpr ResIDT kWindowID = 2100;
    static constexpr int kViewKind = 210;
    // The notice text and the download button, whose message is its id.
    static constexpr PaneIDT kNoticeText = 2101;
    static constexpr PaneIDT kDownloadButton = 2102;

    UpdateView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~UpdateView() override;

    // The window class, and the maker of view kind 210 in the application's view set.
    static void Register();
    // Made from its window resource under the commander, listening to its controls, bound to
    // the hypertext when one is given, and shown. 'nilP' when the window cannot be made.
    static UpdateView* Create(Hypertext* hypertext, LCommander* commander);
    // The notice's two lines, each ending in a carriage return.
    static std::string NoticeText(const Version& running, const Version& latest);
    // The configured download page when it is a web address, else the empty text: nothing
    // else is handed to the desktop.
    static std::string DownloadPage();
    // The text, without surrounding blanks, when it is an http or https address with a host;
    // else the empty text.
    static std::string WebPage(const std::string& text);

    // Rebuilds the notice from the application preferences and records it as shown; nothing
    // without application preferences.
    virtual void Set();
    // Opens the download button's page in the web browser; nothing without the button or
    // without a web address.
    virtual void ShowUpdateNow();

    void FinishCreateSelf() override;
    void ListenToMessage(MessageT message, void* param) override;
    void Update(const Node* note) override;
    std::string WindowTitle() const override;
};
