#pragma once
// The note half of the lite window. It shows the current note's name in a large title, its
// badge, whether it is a prototype and which prototype it has, and its container, beside a
// list of related notes; the window places the note's key attributes and text inside it.
// Above the title the typing pane finds a note by name or makes it, completing the name as
// the user types, while the list follows the typed text.

#include "map/views/AbstractMapPane.h"
#include "map/views/AutoCompleter.h"
#include "map/views/TopLevelAutoCompleter.h"
#include "model/NodeVector.h"
#include "platform/EPane.h"
#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LPeriodical.h"
#include "toolbox/framework/LView.h"

#include <memory>
#include <optional>
#include <string>

class BadgeMenu;
class EditorPane;
class Hypertext;
class LarchTitlePane;
class NodeList;
class Prefs;
class SMenu;

class WispNoterPane : public LView,
                      public EPane,
                      public LListener,
                      public LPeriodical,
                      public LCommander,
                      public AbstractMapPane {
public:
    static constexpr ClassIDT class_ID = FourCC("WNtP");
    // The panes inside.
    static constexpr PaneIDT kTitleID = 2002;
    static constexpr PaneIDT kTypingID = 2300;
    static constexpr PaneIDT kTypingEditorID = 2301;
    static constexpr PaneIDT kContainerID = 2310;
    static constexpr PaneIDT kContainerEditorID = 2210;
    static constexpr PaneIDT kHeaderID = 2400;
    static constexpr PaneIDT kBadgeButtonID = 2500;
    static constexpr PaneIDT kIsPrototypeID = 2600;
    static constexpr PaneIDT kPrototypeMenuID = 2610;
    static constexpr PaneIDT kDeleteID = 2620;
    static constexpr PaneIDT kListColumnID = 3000;
    static constexpr PaneIDT kRelatedID = 3001;
    static constexpr PaneIDT kCaptionID = 3002;
    static constexpr PaneIDT kCloudID = 3200;
    static constexpr PaneIDT kKeyAttributesID = 60;
    static constexpr PaneIDT kTextScrollerID = 998;
    static constexpr PaneIDT kTextID = 2000;
    // Geometry.
    static constexpr SInt16 kHeaderHeight = 128;
    static constexpr SInt16 kTitleHeight = 48;
    static constexpr SInt16 kColumnWidth = 300;
    static constexpr SInt16 kBadgeSize = 48;
    static constexpr int kTitleTextSize = 36;
    static constexpr int kTypingTextSize = 16;
    static constexpr int kContainerTextSize = 12;
    // Messages.
    static constexpr MessageT msg_NewNote = 900;
    static constexpr const char* kInbox = "Inbox";
    static constexpr const char* kTopic = "<topic>";
    static constexpr const char* kRelatedCaption = "Related Notes";
    static constexpr const char* kRecentCaption = "Recent Notes";

    WispNoterPane(PaneIDT paneID, Rect frame, LCommander* superCommander);
    ~WispNoterPane() override;
    static void RegisterClass();

    // The window.
    void AboutToHide() override {}
    void AboutToShow() override {}
    void SpendTime(const EventRecord& event) override;
    virtual void SetInitialFocus();
    virtual LPane* GetAttributeListTable() const;
    void SetView(HypertextView* view, MapHolder* holder) override;
    void ListenToMessage(MessageT message, void* param) override;
    void AdjustPanePositions() override;
    virtual Node* Current() const { return mCurrent; }
    virtual void Current(Node* note) { mCurrent = note; }
    // Leaves the current note, writing it back first.
    virtual void ClearText();
    virtual void SelectTextPane();
    void SelectTypingPane() override;
    virtual void SetPrototype();
    virtual void SetIsPrototype();
    void For(Node* note) override;
    bool Has(const Node* note) const override;
    void DoRedraw() override;
    FgvWTextView* GetFgvWTextView() const override;
    TextDisplay* GetTextPane() const override;
    virtual NodeList* GetRelatedPane() const;
    void DoSwitchPanes() override { SelectTypingPane(); }
    virtual const Prefs* GetPreferences() const;
    virtual LPane* GetCloudPane() const;
    virtual LarchTitlePane* GetTitlePane() const;
    virtual EditorPane* GetTypingPane() const;
    virtual EditorPane* GetContainerPane() const;
    virtual LPane* GetSidebar() const;
    virtual Hypertext* GetHypertext() const;
    virtual Node* TopLevelContainerNamed(const std::string& name) const;
    virtual void ListenTo(long id);

    // The header, from a note.
    virtual void UpdateTitle(Node* note);
    virtual void SetTypingPane(Node* note);
    virtual void UpdateRelatedNotes(Node* note);
    virtual void UpdateContainer(Node* note);
    virtual void UpdateBadge(Node* note);
    virtual void UpdateIsPrototype(Node* note);
    virtual void UpdateDeleteButton(const Node* note);

    // Finding and making notes.
    // The container a text names: the root for "", "<topic>" and "/", a top-level note that
    // holds children, else the path made under the root.
    virtual Node* Container(const std::string& text);
    virtual void NewNote();
    virtual NodeVector RelatedNotes(Node* note) const;
    virtual NodeVector SimilarNotes(Node* note, int n) const;
    virtual void SelectRelatedNote(Node* note);
    virtual void SetBadgeButton(long id, const std::string& badge);
    virtual void SetBadge(long item);
    virtual std::string GetBadge() const;
    virtual NodeVector BuildPrototypeMenu(Node* note, SMenu* menu);
    virtual void SelectRelatedPane();
    virtual void DeleteNote(Node* note);
    virtual void EstimateWidth(Node* note) const;
    // Renames the current note by an undoable action, unless it has that name already.
    void Rename(const std::string& name);
    virtual void UpdateRelatedNotes(const std::string& text);
    virtual void CreateNote(const std::string& name);
    virtual void MoveNoteTo(const std::string& text);
    virtual void EditorChanged(const std::string& text);
    virtual void ContainerChanged(const std::string& text);
    virtual void DoTab(LView* pane);

    // A "Width" for a display name w pixels wide: (w + 8) / 36 + 0.5, halves away from 0.
    static long WidthFor(double w);
    AutoCompleter& NameCompleter() { return mNameCompleter; }
    TopLevelAutoCompleter& ContainerCompleter() { return mContainerCompleter; }
    const NodeVector& Prototypes() const { return mPrototypes; }
    // Typed text whose related notes the next tick shows.
    bool RelatedPending() const { return mPendingText.has_value(); }
    // Whether the badge button shows the note's badge picture rather than its title.
    bool BadgeShowsImage() const;

    void FinishCreate() override;
    void DrawSelf() override;

protected:
    void ActivateSelf() override;
    void DeactivateSelf() override;

private:
    // The listed notes and the caption over them.
    void ShowList(const NodeVector& notes, const char* caption);
    // Every note but the root, aliases and adornments.
    NodeVector Candidates() const;
    // The pane the message came from, when it is one of the editor panes.
    EditorPane* Sender(void* param) const;

    MapHolder* mHolder = nullptr;   // not owned
    HypertextView* mView = nullptr; // not owned
    Node* mCurrent = nullptr;       // not owned
    std::unique_ptr<BadgeMenu> mBadgeMenu;
    NodeVector mPrototypes;
    AutoCompleter mNameCompleter;
    TopLevelAutoCompleter mContainerCompleter;
    std::optional<std::string> mPendingText;
};
