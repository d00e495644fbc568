#pragma once
// The find window: finds the notes of one document that match a query made from one or two
// query rows, lists them by name and keeps the list current as the user types. Choosing
// listed notes selects them in the document and brings the maps to them; double-clicking one
// opens its text window at the found text. The last query built stays available, so that an
// agent can be made from the current search.

#include "model/NodeVector.h"
#include "views/HypertextView.h"

#include <string>

class NodeList;
class QueryPane;
namespace toolbox {
struct WindowResource;
}

class CTextFind : public HypertextView {
public:
    static constexpr ClassIDT class_ID = FourCC("TFnd");
    static constexpr ResIDT kWindowID = 270;
    static constexpr int kViewKind = 7;

    // The window's panes. Its controls tell their own id; the back control tells the view
    // base's back message, and the result list the two messages below.
    static constexpr PaneIDT kResultList = 7010;
    static constexpr PaneIDT kFirstQuery = 7011;
    static constexpr PaneIDT kSecondQuery = 7012;
    static constexpr PaneIDT kCombinator = 7013;
    static constexpr PaneIDT kMoreRows = 7014;
    static constexpr PaneIDT kFewerRows = 7015;
    static constexpr PaneIDT kCaseSensitive = 7016;
    static constexpr PaneIDT kBack = 7017;
    static constexpr PaneIDT kStatus = 7018;
    static constexpr MessageT kResultsSelected = 7010;
    static constexpr MessageT kResultOpened = 7020;

    // How much the window grows for its second query row.
    static constexpr SInt16 kRowHeight = 32;
    // Ticks between saves of the window's position.
    static constexpr UInt32 kPositionSaveTicks = 120;
    // The characters the first row needs before typing runs the search.
    static constexpr int kTypingMinimum = 3;

    CTextFind(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~CTextFind() override;

    // The window, query-row and list classes of the window resource, and the makers of view
    // kind 7 in the application's and the base view sets.
    static void RegisterClass();

    // The application's maker: selects the note, shows the whole document from its root and
    // comes up where the user last left it. 'nilP' when the window cannot be built.
    static CTextFind* Find(Hypertext* hypertext, Node* note, LCommander* commander);
    // The text of the last query built; empty once the window hid or closed.
    static std::string QueryString();

    // Puts the text into the first row and searches.
    virtual void Find(const std::string& text);
    // The result list's chosen note; none when nothing is chosen.
    virtual Node* ChosenNode() const;
    // The query of the rows, as the rows give it; also kept for QueryString. 'asrt' without a
    // first row.
    virtual std::string GetQueryString();
    // Runs the query and shows what it finds; an empty first row only empties the status.
    virtual void DoFind();
    // Searches when the first row holds at least the minimum, otherwise clears the list.
    virtual void DoFind(int minimum);
    virtual void Clear();
    // Searches again: at once when notes are listed, else only from the typing minimum.
    virtual void Refind();
    virtual void BuildAttributeMenu();
    // The listed notes chosen become the document's selection and the maps show the first.
    virtual void UpdateSelection();
    virtual void RememberPosition();
    virtual void MoreQueries();
    virtual void LessQueries();

    // Parts and state, for the window's users.
    NodeList* GetResultList() const { return mResults; }
    QueryPane* GetQueryRow(int index) const { return index == 0 ? mQuery1 : mQuery2; }
    int VisibleQueryRows() const { return mQueries; }
    bool IsCaseSensitive() const { return mCaseSensitive != 0; }
    const NodeVector& Results() const { return mPrevious; }
    std::string StatusText() const;

    void Show() override;
    void Hide() override;
    void DrawSelf() override;
    void FinishCreateSelf() override;
    void ListenToMessage(MessageT message, void* param) override;
    bool HandleKeyPress(const EventRecord& event) override;
    void SpendTime(const EventRecord& event) override;
    void ForHypertext(Hypertext* hypertext) override;
    void Tell(const std::string& text) override;
    using HypertextView::Tell;
    bool IsLayoutNeeded(const Node* note, unsigned long flags) override;
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override;
    void Update(const Node* note) override;
    void MakeLink(Point global, LinkRecord& record) override;
    void TrackLinkTool() override;
    void SearchFor(const std::string& text) override;
    std::string WindowTitle() const override;
    void MouseWheel(int delta) override;
    bool HasColorMenu() const override { return true; }
    void DoRedraw(const Node* note) override;

private:
    friend class TextFind;

    // Made from the window resource, bound to the document with its preferences and its
    // case setting, and the note selected; shared by both makers.
    static CTextFind* Make(Hypertext* hypertext, Node* note, LCommander* commander);
    // Sets the flag and the check box from the preferences.
    void ReadCaseSetting();
    // Shows or hides the second row with its controls; the window grows or shrinks for it.
    void ShowSecondRow(bool show);
    // Runs the query over the document; the notes found before a failure when it fails.
    NodeVector Search(const std::string& query) const;

    NodeList* mResults = nullptr; // not owned
    QueryPane* mQuery1 = nullptr; // not owned
    QueryPane* mQuery2 = nullptr; // not owned
    UInt8 mCaseSensitive = 1;
    UInt32 mLastSave = 0;
    NodeVector mPrevious;
    int mQueries = 2;

    static std::string sQuery;
};
