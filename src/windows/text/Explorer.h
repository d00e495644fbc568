#pragma once
// The explorer: the note window with the document beside it. On the left a map pane shows
// the notes as an outline, a chart or a map; on the right the chosen note's title, key
// attributes and text. Selecting a note on the left shows it on the right; a splitter moves
// the border between the two sides. Commands act on the notes on the left while the map
// pane has the keys, and on the text otherwise.

#include "windows/text/LarchTextSpace.h"

#include <utility>
#include <vector>

class LBevelButton;
class LView;
class MapPane;
class PaneSizer;

class Explorer : public LarchTextSpace {
public:
    static constexpr ClassIDT class_ID = FourCC("Expl");
    static constexpr int kViewKind = 203;
    static constexpr ResIDT kWindowID = 2030;
    // Panes.
    static constexpr PaneIDT kLeftViewID = 2031;
    static constexpr PaneIDT kRightViewID = 2032;
    static constexpr PaneIDT kScrollerID = 2033;
    static constexpr PaneIDT kMapPaneID = 2034;
    static constexpr PaneIDT kViewKindID = 2035;
    static constexpr PaneIDT kScaleButtonID = 2036;
    static constexpr PaneIDT kUpButtonID = 2037;
    static constexpr PaneIDT kSplitterID = 2038;
    // The view-kind pop-up's items; any other is the outline.
    static constexpr int kMapItem = 2;
    static constexpr int kChartItem = 3;
    // The narrowest the left side gets, and the least the right side keeps.
    static constexpr SInt16 kLeastLeft = 200;
    static constexpr SInt16 kLeastRight = 150;
    // The row of buttons under both sides.
    static constexpr SInt16 kButtonRow = 20;
    static constexpr const char* kUntitled = "Explorer View";

    Explorer(ResIDT windowID = kWindowID, const std::string& title = {},
             Rect globalBounds = Rect{}, LCommander* superCommander = nullptr);
    ~Explorer() override;

    // Makes the window known to window resources and the application's maker of kind 203.
    static void Register();
    static Explorer* Create(Hypertext* hypertext, Node* note, LCommander* super);

    // Modes of the left side.
    virtual void BeOutline();
    virtual void BeMap();
    virtual void BeChart();
    // Every key goes through here, so that what one key changes arrives as one batch.
    virtual bool ProcessKeyPress(const EventRecord& event);
    virtual bool CanExpand() const;
    void SelectAll() override;
    virtual void ExpandNodes(bool expand, bool all);
    // Moves the border between the sides to x, the left side's width.
    virtual void SetPaneSplit(long x);
    // The splitter's value and range, set without the window hearing of it.
    virtual void SetPaneSizer(long value);
    virtual void SetPaneSizerRange(long minimum, long maximum);
    // Forgets the current note once it has left the document.
    virtual void CheckCurrent();
    virtual void SelectMapPane();
    // Closes another window showing the note's text and brings the explorer forward.
    virtual void CloseTextWindowFor(Node* note);

    // The splitter's range for a window that wide: 200 to width - 150, held to 200 when the
    // window is too narrow for both.
    static std::pair<long, long> SplitRange(long windowWidth);

    bool InMapMode() const { return mMapMode; }
    bool Moved() const { return mMoved; }
    LView* LeftView() const { return mLeft; }
    LView* RightView() const { return mRight; }

    // What the window overrides.
    void FinishCreateSelf() override;
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;
    CommandPolicy* CreateCommandPolicy() override;
    void ListenToMessage(MessageT message, void* param) override;
    bool HandleKeyPress(const EventRecord& event) override;
    // Pastes after the note selected on the left, not after the current note.
    void Paste() override;
    void ClearText() override;
    Node* Viewing() const override { return mCurrent; }
    Node* MyPlace() const override { return mCurrent; }
    void CancelEditRequest() override;
    void DoGoTo(Node* note, long where) override;
    bool CanGoTo(Node*, long) const override { return true; }
    bool IsLayoutNeeded(const Node* note, unsigned long flags) override;
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override;
    bool IsInView(const Node* note) const override;
    void MakeLink(Point where, LinkRecord& record) override;
    bool TrackingLink(Point where, const LinkRecord& record) override;
    void TrackLinkTool() override;
    void DoSelect(Node* note, bool extend) override;
    void SelectTextPane() override;
    void DoSwitchPanes() override;
    int GetSplitPosition() const override;
    void SetSplitPosition(int x) override { SetPaneSplit(x); }
    bool MapIsActive() const override;
    void NewlyCreatedNote(Node*) override {}
    MapPane* GetMapPane() const override { return mMapPane; }
    LPopupButton* GetScaleButton() const override;
    void AdjustPanePositions() override;
    bool CanHoist(const Node*) const override { return true; }
    bool CanUnhoist() const override;
    void DoHoist(Node* note) override;
    void DoUnhoist() override;
    void EnableUpButton() override;
    Node* NodeForToolAction() const override;
    std::string WindowTitle() const override;
    void MouseWheel(int delta) override;
    void MouseWheelShift(int delta) override;
    void MouseWheelHorizontal(int delta) override;
    void MouseWheelHorizontalShift(int delta) override;
    void AddMenus() override;
    void RemoveMenus() override;
    bool HasColorMenu() const override { return true; }
    void DoRedraw(const Node* note) override;
    bool RememberWindowPosition() const override { return false; }
    using TextSpace::RememberWindowPosition;
    void ViewInBrowser() override;
    // The text goes back into the note the text side holds, never into another.
    void DoInscribe(Node* note) override;
    void DoRename(const std::string& name) override;

protected:
    void ActivateSelf() override;

private:
    // The pane's text goes back into its note unless written back since it loaded.
    void WriteBackShown();
    // Disables the text while another window edits the current note's text.
    void EnableTextPane();
    // The title, key attributes and text within the right side.
    void LayOutRightSide();
    void ChooseMode(int item);
    // Makes the item the pop-up's current one and its title, without the window hearing.
    void ShowChoice(LBevelButton* popup, int item);
    void GoUpButton();
    void MoveSelected(bool earlier);
    // Whether the text side shows a note other than the one given, open in a text window of
    // its own.
    bool HasOwnTextWindow(const Node* note) const;

    MapPane* mMapPane = nullptr;         // not owned
    Node* mCurrent = nullptr;            // not owned; forgotten when it leaves the document
    Node* mShown = nullptr;              // the note whose text the text side holds
    LBevelButton* mScaleButton = nullptr; // not owned
    LControl* mUpButton = nullptr;       // not owned
    LView* mLeft = nullptr;              // not owned
    LView* mRight = nullptr;             // not owned
    // The text's buttons and their distance from the border, kept as the resource placed
    // them.
    std::vector<std::pair<LPane*, SInt16>> mTextButtons;
    bool mMapMode = false;
    bool mMoved = true;
    bool mSelectOnGoTo = true;
    bool mReloading = false; // a redraw loads the current note's text afresh
};
