#pragma once
// The keywords window: the keywords of one note beside all of its document's, where keywords
// are given by a click or a dropped key-attribute row, taken away, and made by typing a name.
// A keyword is an attribute of the document's keyword category; the note has it while its
// value of it is a number other than 0. Changes go straight into the model, not undoably.

#include "views/HypertextView.h"

class Attribute;
class AttributeList;
class LEditText;
class LPane;
namespace toolbox {
struct WindowResource;
}

class KeywordView : public HypertextView {
public:
    static constexpr ClassIDT class_ID = FourCC("KeyV");
    static constexpr ResIDT kWindowID = 3214;
    static constexpr int kViewKind = 14;
    // The document's keywords (telling kTargetDocumentList when clicked and kAssign on a
    // double click), the note's keywords (kTargetNoteList, and kRemove on a double click),
    // the caption, the name entry (telling kNameChanged as it is typed into) and the create
    // button (kCreate). The give and take-away buttons tell kAssign and kRemove.
    static constexpr PaneIDT kDocumentList = 3131;
    static constexpr PaneIDT kNoteList = 3132;
    static constexpr PaneIDT kCaption = 3135;
    static constexpr PaneIDT kNameEntry = 3136;
    static constexpr PaneIDT kCreateButton = 3137;
    static constexpr MessageT kTargetDocumentList = 3131;
    static constexpr MessageT kTargetNoteList = 3132;
    static constexpr MessageT kAssign = 3133;
    static constexpr MessageT kRemove = 3134;
    static constexpr MessageT kNameChanged = 3136;
    static constexpr MessageT kCreate = 3137;

    KeywordView(const toolbox::WindowResource& resource, LCommander* superCommander);
    ~KeywordView() override;

    // The window and list classes, and the maker of view kind 14 in the base set.
    static void RegisterClass();
    // Made from its resource, bound to the document, gone to the note and shown. 'nilP' when
    // the window cannot be made.
    static KeywordView* CreateKeywordView(Hypertext* hypertext, Node* note, LCommander* commander);

    // Both lists anew from the document's keywords and the note's values ('nilP' without a
    // note).
    virtual void BuildLists();
    // Gives the note the keyword chosen in the document's list.
    virtual void DoAssignAttribute();
    // Gives the note the attribute: its value becomes the number 1. Only a keyword, or an
    // attribute that holds a number, is given; any other is refused with a beep.
    virtual void AssignAttribute(Attribute* attribute);
    // Takes away the keyword chosen in the note's list.
    virtual void DoRemoveAttribute();
    // The name entry's text, UTF-8.
    virtual std::string GetNameEntry() const;
    // Gives the attribute of that name, or makes a keyword of it; nothing for the empty name.
    virtual void CreateKeyword(const std::string& name);

    void FinishCreateSelf() override;
    void ListenToMessage(MessageT message, void* param) override;
    bool HandleKeyPress(const EventRecord& event) override;
    void DoGoTo(Node* note, long how) override;
    bool IsLayoutNeeded(const Node* note, unsigned long flags) override;
    void Update(const Node* note) override;
    bool IsInView(const Node* note) const override;
    void ReceiveDraggedAttribute(LPane* pane, Attribute* attribute, Point where) override;
    using HypertextView::ReceiveDraggedAttribute;
    bool CanReceiveNode() const override { return false; }
    bool CanReceiveAttribute(LPane* pane, Attribute* attribute) override;
    using HypertextView::CanReceiveAttribute;
    void SetWindowTitle() override;
    std::string WindowTitle() const override;
    void DoRedraw(const Node* note) override;

    AttributeList* GetDocumentList() const { return mDocumentList; }
    AttributeList* GetNoteList() const { return mNoteList; }

private:
    // The category keywords live under: "Fablegrove", or the null attribute without it.
    Attribute* KeywordCategory() const;
    // Whether the note may be given the attribute: a keyword, or one holding a number (so the
    // number 1 never overwrites a note's name, text or other value for good).
    bool IsGivable(const Attribute* attribute) const;
    void EnableCreate();
    // Hides the name entry and the create button where the document may not be edited.
    void ShowEditing();

    AttributeList* mDocumentList = nullptr; // not owned
    AttributeList* mNoteList = nullptr;     // not owned
    LPane* mCaption = nullptr;              // not owned
    LEditText* mNameEntry = nullptr;        // not owned
    LPane* mCreateButton = nullptr;         // not owned
};
