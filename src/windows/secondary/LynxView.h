#pragma once
// The similar-notes palette: lists the ten notes of a document whose text is most like the
// viewed note. A button offers the note selected in the document; pressing it makes that note
// the viewed note and starts a thread that ranks the notes, to which the palette's idle task
// yields until the thread hands its result over. Choosing listed notes selects them in the
// document, double-clicking one opens its text, and links are dragged from the list's rows.

#include "hypertext/NoteReference.h"
#include "windows/secondary/HypertextViewPalette.h"

#include <string>

class HypertextDoc;
class LynxThread;
class NodeList;
class NodeVector;
namespace toolbox {
struct WindowResource;
}

class LynxView : public HypertextViewPalette {
public:
    static constexpr ClassIDT class_ID = FourCC("LynV");
    static constexpr ResIDT kWindowID = 3207;
    static constexpr int kViewKind = 207;
    static constexpr PaneIDT kListID = 2000;
    static constexpr PaneIDT kButtonID = 1;
    static constexpr MessageT kButtonMessage = 1;
    static constexpr MessageT kOpenMessage = 1001;
    static constexpr MessageT kSelectionMessage = 3016;
    static constexpr const char* kButtonPrefix = "View notes similar to: ";
    static constexpr const char* kTitlePrefix = "Similar to: ";

    LynxView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~LynxView() override;

    // Makes window resources able to name the palette, and the windows of kind 207 palettes.
    static void Register();
    // The maker of kind 207: the palette over the document, sent to the note. 'nilP' when
    // the window resource makes no palette.
    static LynxView* Create(Hypertext* hypertext, Node* note, HypertextDoc* document);

    // Starts the ranking for the viewed note; without one, empties the list.
    virtual void Set();
    // The thread's result, in rank order; notes the document no longer holds are left out.
    virtual void DoSet(const NodeVector& notes);
    virtual void ChangeSelection();
    virtual void KillThread();
    virtual void SetButton();
    virtual void SetButton(Node* note);
    // The thread is going: the palette lets go of it.
    void ForgetThread(const LynxThread* thread);

    NodeList* GetList() const { return mList; }
    bool IsComputing() const { return mThread != nullptr; }
    // The note the button offers, while the document holds it.
    Node* Candidate() const;

    void FinishCreateSelf() override;
    void DrawSelf() override;
    void ListenToMessage(MessageT message, void* param) override;
    void SpendTime(const EventRecord& event) override;
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override;
    void Update(const Node* note) override;
    void MakeLink(Point global, LinkRecord& record) override;
    void TrackLinkTool() override;
    std::string WindowTitle() const override;
    void MouseWheel(int delta) override;

private:
    NodeList* mList = nullptr;     // a sub-pane
    LynxThread* mThread = nullptr; // the framework's; forgotten as it goes
    NoteReference mCandidate;
};
