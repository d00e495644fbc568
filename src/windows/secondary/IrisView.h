#pragma once
// The link-neighbourhood window: a map of one note, the viewed note, with its links always
// drawn. A button offers the note selected in the document ("View links from: "), and
// pressing it moves the window to that note; a check box keeps the map optimising its layout
// at every idle call. It is never magnified or shrunk, ignores the view preferences of other
// map windows, and takes the treemap window's commands.

#include "hypertext/NoteReference.h"
#include "map/views/MapView.h"

#include <string>

class HypertextDoc;
namespace toolbox {
struct WindowResource;
}

class IrisView : public MapView {
public:
    static constexpr ClassIDT class_ID = FourCC("IrsV");
    static constexpr ResIDT kWindowID = 3209;
    static constexpr int kViewKind = 209;
    static constexpr int kTextSize = 14;
    static constexpr PaneIDT kOptimizeID = 80;
    static constexpr PaneIDT kLinksButtonID = 90;
    static constexpr MessageT kOptimizeMessage = 80;
    static constexpr MessageT kLinksMessage = 90;
    static constexpr const char* kButtonPrefix = "View links from: ";
    static constexpr const char* kTitlePrefix = "Iris View: ";

    IrisView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~IrisView() override;

    // Makes window resources able to name the window, and the windows of kind 209 these.
    static void Register();
    // The maker of kind 209: the window over the document, sent to the note and shown.
    // 'nilP' when the window resource makes no such window.
    static IrisView* Create(Hypertext* hypertext, Node* note, HypertextDoc* document);

    // One pass of the map's optimisation; nothing without a map pane.
    virtual void Optimize();
    virtual void SetButton(Node* note);
    // The note the button offers, while the document holds it.
    Node* Candidate() const;

    MapPolicy* CreateMapPolicy() override;
    CommandPolicy* CreateCommandPolicy() override;
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override;
    void Update(const Node* note) override;
    void DoGoTo(Node* note, long anchor) override;
    void ListenToMessage(MessageT message, void* param) override;
    void SpendTime(const EventRecord& event) override;
    void SetPreferencesSelf() override {}
    std::string WindowTitle() const override;

private:
    NoteReference mCandidate;
};
