#pragma once
// The locate window: every note of a document by name, in case-insensitive order, found as
// the user types the start of its name. The list and the document's selection follow each
// other; Return opens the chosen note's text, Backspace deletes it.

#include "views/HypertextView.h"

#include <memory>

class NodeList;
class NodeVector;
namespace toolbox {
struct WindowResource;
}

class LocateView : public HypertextView {
public:
    static constexpr ClassIDT class_ID = FourCC("LocV");
    static constexpr ResIDT kWindowID = 3213;
    static constexpr int kViewKind = 13;
    // The note list (it tells kNodeChosen when its selection changes and kOpen when a row is
    // opened), the caption that shows the typed text, and the open button (telling kOpen).
    static constexpr PaneIDT kNodeList = 3121;
    static constexpr MessageT kNodeChosen = 3121;
    static constexpr MessageT kOpen = 3122;
    static constexpr PaneIDT kCaption = 3123;
    static constexpr PaneIDT kOpenButton = 3122;
    // A note dragged out of the list was dropped on the Trash; the message carries it.
    static constexpr MessageT kTrashed = 3125;

    LocateView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~LocateView() override;

    // The window and list classes, and the maker of view kind 13 in the base set.
    static void RegisterClass();
    // Made from its resource, bound to the document, gone to the note and shown. 'nilP' when
    // the window cannot be made.
    static LocateView* CreateLocateView(Hypertext* hypertext, Node* note, LCommander* commander);

    // Selects the row count rows on from the selected one, kept within the list, and makes
    // its note the document's selection; nothing on an empty list.
    virtual void MoveSelection(int count);
    // Deletes the chosen note, where the document may be edited, and chooses the one above.
    virtual void DeleteChosenNode();
    // Chooses the first note whose name starts with the text, else the last one sorting
    // before it; nothing for the empty text or when every name sorts before it.
    virtual void Find(const std::string& text);
    // The list anew from the document's notes.
    virtual void Set();
    virtual Node* ChosenNode() const;
    // Makes the note the document's selection and shows its row.
    virtual void SelectNode(Node* note);
    void HandleBackspace() override;
    // Opens the chosen note's text window.
    virtual void Locate();

    void FinishCreateSelf() override;
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;
    void ListenToMessage(MessageT message, void* param) override;
    bool HandleKeyPress(const EventRecord& event) override;
    void Tell(const std::string& text) override;
    using HypertextView::Tell;
    void DoGoTo(Node* note, long how) override;
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override;
    void Update(const Node* note) override;
    bool IsInView(const Node*) const override { return true; }
    void MakeLink(Point global, LinkRecord& record) override;
    bool TrackingLink(Point global, const LinkRecord& record) override;
    void TrackLinkTool() override;
    std::string WindowTitle() const override;
    void MouseWheel(int delta) override;
    bool HasColorMenu() const override { return true; }
    void ShowTypeahead() override;
    void DoTypeahead() override;
    void DoRedraw(const Node* note) override;

    NodeList* GetNodeList() const { return mList; }
    const NodeVector& SortedNodes() const { return *mSorted; }
    // How many times the list was filled, for the cost of a change made elsewhere.
    unsigned long FillCount() const { return mFills; }

private:
    // Every note of the document but the root, aliases and deleted notes is listed.
    bool IsListed(const Node* note) const;
    // The sorted note at the row, counted from 1; none outside the list.
    Node* SortedAt(UInt32 row) const;
    // The note the command acts on: the selected note.
    Node* CommandNote() const;

    NodeList* mList = nullptr; // not owned
    LPane* mCaption = nullptr; // not owned
    std::shared_ptr<NodeVector> mSorted;
    // Set while the window itself changes the list, so that the list's report of its new
    // selection is not taken for the user's choice.
    SInt32 mReentry = 0;
    unsigned long mFills = 0;
};
