#pragma once
// The network status palette of one document: what the document's fetcher is doing and how
// much it has left, the agent being updated, and a button that starts a full network update.
// It keeps nothing of its own; it shows what the fetcher and the document tell it.

#include "windows/secondary/HypertextViewPalette.h"

#include <string>

class Fetcher;
namespace toolbox {
struct WindowResource;
}

class NetStatus : public HypertextViewPalette {
public:
    static constexpr ClassIDT class_ID = FourCC("NetS");
    static constexpr ResIDT kWindowID = 2060;
    static constexpr int kViewKind = 206;
    // The panes; the update-now button's message is its id.
    static constexpr PaneIDT kStatusText = 2061;
    static constexpr PaneIDT kProgressBar = 2062;
    static constexpr PaneIDT kAgentText = 2063;
    static constexpr PaneIDT kUpdateNow = 2064;

    NetStatus(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~NetStatus() override;

    // The window class and the progress bar's class.
    static void Register();
    // Made from its window resource under the commander, bound to the hypertext, listening
    // to it (which passes its fetcher's reports on), showing the fetcher as it stands, and
    // shown. 'nilP' when the window cannot be made.
    static NetStatus* Create(Hypertext* hypertext, LCommander* commander);

    // Shows the fetcher's status and what it has left; without one, only whether the
    // update-now button has anything to do.
    virtual void Set(Fetcher* fetcher);
    // A name shows in the agent text; an empty one leaves the last name.
    virtual void SetAgent(const std::string* name);
    // The notes that fetch themselves: not aliases, "AutoFetch" on.
    virtual int Fetchable() const;
    virtual bool CheckingEmail() const;

    void FinishCreateSelf() override;
    void ListenToMessage(MessageT message, void* param) override;
    void Update(const Node* note) override;
    std::string WindowTitle() const override;
};
