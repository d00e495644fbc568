#pragma once
// The information window of one note: its title, lines of statistics (dates, creator, text
// size, word counts, children and descendants, links) and an attribute table of one category
// of attributes, chosen from a pop-up, with the note's values. From it the user edits a value,
// removes the note's own value so that the inherited one applies, copies a name or a value,
// and creates, edits and deletes user attributes. It follows the view's parent note.

#include "views/HypertextView.h"

#include <string>

class Attribute;
class AttributeTable;
class LControl;
class LPane;
class LPopupButton;
class SMenu;
class TitlePane;
struct STableCell;
namespace toolbox {
struct WindowResource;
}

class CInfoView : public HypertextView {
public:
    static constexpr ClassIDT class_ID = FourCC("CInf");
    static constexpr ResIDT kWindowID = 3210;
    static constexpr int kViewKind = 10;
    static constexpr PaneIDT kTitlePane = 3101;
    static constexpr PaneIDT kCreated = 3102;
    static constexpr PaneIDT kModified = 3103;
    static constexpr PaneIDT kCreator = 3104;
    static constexpr PaneIDT kTextSize = 3105;
    static constexpr PaneIDT kWordCount = 3106;
    static constexpr PaneIDT kChildren = 3107;
    static constexpr PaneIDT kLinks = 3108;
    static constexpr PaneIDT kWords = 3109;
    static constexpr PaneIDT kCategory = 3110; // also its message
    static constexpr PaneIDT kFrame = 3111;
    static constexpr PaneIDT kTable = 3112;
    static constexpr PaneIDT kNewButton = 3113; // also their messages
    static constexpr PaneIDT kDeleteButton = 3114;
    static constexpr PaneIDT kEditButton = 3115;
    static constexpr MessageT kTableDoubleClick = 3116;
    static constexpr MessageT kTableClick = 3117;

    CInfoView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~CInfoView() override;

    // The window class, and the makers of view kind 10 in the base and application sets.
    static void RegisterClass();
    // Made from its resource under the commander, bound to the document, sized as the
    // document last had it, gone to the note and shown. 'nilP' when it cannot be made.
    static CInfoView* Create(Hypertext* hypertext, Node* note, LCommander* commander);

    // The note's own figures at once; its children, descendants and their words once the
    // program is next idle (at once when the window goes to the note).
    virtual void ShowNodeInfo();
    virtual void ShowAttributes();
    virtual void ReviseAttributes();
    virtual void Set();
    virtual void EditSelectedValue();
    virtual void CreateNewAttribute();
    virtual void DeleteAttribute();
    virtual void EditSelectedAttribute();
    virtual void EditSelected();
    // A user attribute: one under the document's "User" category.
    virtual bool CanBeDeleted(const Attribute* attribute) const;
    // The buttons' titles and enabling for the selection.
    virtual void Adjust();
    virtual std::string SelectedValue() const;
    // The first selected cell, as a wide row of the table; false without one.
    virtual bool GetFirstSelectedCell(STableCell& cell) const;
    virtual const Attribute* GetAttribute(unsigned long row) const;
    virtual void SetColumnWidths();
    virtual void DoDeleteButton();
    // Answers the new row, or `row` when the attribute shows no row.
    virtual unsigned long AddAttribute(const Attribute* attribute, unsigned long row, bool asChild);
    virtual void SetPreferredWindowSize(int width, int height);
    virtual int PreferredWindowHeight() const;
    virtual int PreferredWindowWidth() const;
    virtual std::string SelectedAttribute() const;
    virtual void BuildAttributeMenu(SMenu* menu);
    virtual void UpdateAttributeList();
    virtual void ShowAttributesFor(const std::string& category);
    virtual int DefaultAttributeChoice(SMenu* menu) const;

    void FinishCreateSelf() override;
    bool HasColorMenu() const override { return true; }
    bool IsUpdateNeeded(const Node* note, unsigned long flags) override;
    bool IsInView(const Node* note) const override;
    void DoGoTo(Node* note, long anchor) override;
    void Update(const Node* note) override;
    void DoRedraw(const Node* note) override;
    void DoSetBounds(const Rect& bounds) override;
    void ClickInGrow(const EventRecord& event) override;
    void ListenToMessage(MessageT message, void* param) override;
    void MouseWheel(int delta) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                           std::string& name) override;
    bool ObeyCommand(CommandT command, void* param) override;
    void Copy() override;
    double ScaleFactor() const override { return 0.5; }
    std::string WindowTitle() const override;
    // Counts the children, descendants and their words again when the note changed since.
    void SpendTime(const EventRecord& event) override;
    // Whether the note changed since its descendants and their words were last counted.
    bool SubtreeFiguresAreStale() const { return mSubtreeStale; }

    AttributeTable* GetTable() const { return mTable; }
    LPopupButton* GetCategoryPopup() const { return mCategory; }

protected:
    // The window made and bound; `remembered` sizes it as the document last had it.
    static CInfoView* Make(Hypertext* hypertext, Node* note, LCommander* commander,
                           bool remembered);

private:
    // The selected attribute of the note, under its name; none without one.
    Attribute* SelectedNoteAttribute() const;
    void ShowLine(LPane* pane, const std::string& text);
    // The document's preferences, which the window writes.
    Prefs* DocumentPrefs() const;
    // Counting the descendants and their words walks the note's subtree: a change only asks
    // for it, once, at the next idle time.
    void SubtreeChanged();
    void ShowSubtreeFigures();

    bool mSubtreeStale = false;

    AttributeTable* mTable = nullptr; // not owned, nor any pane below
    TitlePane* mTitle = nullptr;
    LPane* mCreated = nullptr;
    LPane* mModified = nullptr;
    LPane* mCreator = nullptr;
    LPane* mTextSize = nullptr;
    LPane* mWordCount = nullptr;
    LPane* mChildren = nullptr;
    LPane* mLinks = nullptr;
    LPane* mWords = nullptr;
    LControl* mDeleteButton = nullptr;
    LControl* mEditButton = nullptr;
    LPopupButton* mCategory = nullptr;
    LPane* mFrame = nullptr;
};
