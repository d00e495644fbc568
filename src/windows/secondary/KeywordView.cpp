/*
 * Shows and edits which keywords one note has, with the model as the only store: BuildLists fills
 * both lists from it, and nothing is kept in the view. Clicks, keys, drops and typed names end in
 * AssignAttribute, DoRemoveAttribute or CreateKeyword, which change the note inside a StChanges
 * batch and leave the lists alone. The lists are filled again when the change comes back through
 * Update or DoRedraw. FinishCreateSelf must have found the panes before lists can be built, and a
 * hypertext must be bound before DoGoTo.
 */
#include "windows/secondary/KeywordView.h"

#include "document/HypertextDoc.h"
#include "foundation/Change.h"
#include "hypertext/AttributeBundle.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"
#include "platform/UReanimator.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LException.h"
#include "windows/secondary/AttributeList.h"
#include "windows/secondary/SecondaryWindow.h"

KeywordView::KeywordView(const toolbox::WindowResource& r, LCommander* superCommander)
    : HypertextView(r.id, "Keywords", r.bounds, superCommander) {
    mViewKind = kViewKind;
}

KeywordView::~KeywordView() = default;

void KeywordView::RegisterClass() {
    static const bool registered = [] {
        RegisterWindowClass<KeywordView>();
        AttributeList::RegisterClass();
        return true;
    }();
    (void)registered;
    // A lambda stands between, because a maker is handed a HypertextDoc and CreateKeywordView
    // takes any LCommander.
    WindowMakers::Register(WindowMakers::Set::kBase, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return CreateKeywordView(hypertext, note,
                                                        static_cast<LCommander*>(document));
                           });
}

KeywordView* KeywordView::CreateKeywordView(Hypertext* hypertext, Node* note,
                                            LCommander* commander) {
    auto* view = MakeSecondaryWindow<KeywordView>(kWindowID, commander);
    view->ForHypertext(hypertext);
    // Whether the document may be edited is known once the window is bound to it.
    view->ShowEditing();
    UReanimator::LinkListenerToBroadcasters(view, view);
    if (hypertext)
        view->SetPreferences(hypertext->GetPreferences());
    view->GoTo(note, 0, false);
    view->Show();
    return view;
}

// The two lists, the entry and the button are required: a missing pane, or one of another class,
// throws here. The caption may be absent, and SetWindowTitle tests for that.
void KeywordView::FinishCreateSelf() {
    mDocumentList = ThrowIfNil_(dynamic_cast<AttributeList*>(FindPaneByID(kDocumentList)));
    mDocumentList->SetViewer(this);
    // Drops are taken by the note's list alone, since dropping an attribute means giving it to the
    // note.
    mDocumentList->AcceptDrags(false);
    mNoteList = ThrowIfNil_(dynamic_cast<AttributeList*>(FindPaneByID(kNoteList)));
    mNoteList->SetViewer(this);
    mNoteList->AcceptDrags(true);
    mNameEntry = ThrowIfNil_(dynamic_cast<LEditText*>(FindPaneByID(kNameEntry)));
    mCreateButton = ThrowIfNil_(FindPaneByID(kCreateButton));
    ShowEditing();
    for (LBroadcaster* b :
         {static_cast<LBroadcaster*>(mDocumentList), static_cast<LBroadcaster*>(mNoteList),
          static_cast<LBroadcaster*>(mNameEntry)})
        if (!b->HasListener(this))
            b->AddListener(this);
    ListenToControl(kCreateButton);
    mCaption = FindPaneByID(kCaption);
    // The button must match the entry from the start, before any kNameChanged has been told.
    EnableCreate();
}

// Works one way: it hides the two panes and does not bring them back. The null tests allow a call
// before the panes are found.
void KeywordView::ShowEditing() {
    if (mCreateButton && mNameEntry && !CanEdit()) {
        mCreateButton->Hide();
        mNameEntry->Hide();
    }
}

Attribute* KeywordView::KeywordCategory() const {
    Hypertext* hypertext = GetHypertext();
    return hypertext ? hypertext->Attributes()->GetAttribute("Fablegrove") : nullptr;
}

bool KeywordView::IsGivable(const Attribute* attribute) const {
    Attribute* category = KeywordCategory();
    // The category itself is refused, as it is the parent of keywords and not one of them.
    if (!attribute || !category || attribute == category)
        return false;
    // A descendant of the category passes whatever its type. Outside it the type decides: a
    // boolean attribute passes the switch below, and one of a type not listed there is refused.
    if (attribute->IsDescendedFrom(category))
        return true;
    switch (attribute->GetType()) {
    case Attribute::kNumberType:
    case Attribute::kBooleanType:
    case Attribute::kUnsignedType:
        return true;
    default:
        return false;
    }
}

void KeywordView::BuildLists() {
    Node* note = ThrowIfNil_(GetParentNode());
    Hypertext* hypertext = ThrowIfNil_(GetHypertext());
    ThrowIfNil_(mDocumentList);
    ThrowIfNil_(mNoteList);
    AttributeBundle keywords;
    hypertext->GetFablegroveAttributes(keywords);
    mDocumentList->RemoveAllRows(false);
    mNoteList->RemoveAllRows(false);
    // Counts the rows inserted, not the keywords visited, so hidden ones leave no gap. With A, a
    // hidden B and C, A gets row 1 and C gets row 2.
    UInt32 row = 0;
    for (Attribute* keyword : keywords) {
        if (keyword->IsHidden())
            continue; // deleted, kept for undoing
        mDocumentList->InsertRows(1, row, nullptr, 0, false);
        // The insertion above takes the row to follow, 0 for the top, while the cell needs the new
        // row's own number; hence the increment between the two uses.
        mDocumentList->Set(STableCell(++row, 1), keyword);
        if (note->GetLong(keyword) != 0)
            mNoteList->Append(keyword);
    }
    mDocumentList->Refresh();
    mNoteList->Refresh();
}

void KeywordView::DoAssignAttribute() {
    if (CanEdit())
        AssignAttribute(ThrowIfNil_(mDocumentList)->ChosenAttribute());
}

void KeywordView::AssignAttribute(Attribute* attribute) {
    Node* note = GetParentNode();
    if (!attribute || !note || !CanEdit())
        return;
    // CanReceiveAttribute already screens drops with this test; repeating it here covers the give
    // button, the double click and the typed name.
    if (!IsGivable(attribute)) {
        SysBeep(1);
        return;
    }
    // Must stay a named local, so that it spans the AddKeyword call and ends with the function.
    StChanges changes(note);
    note->AddKeyword(attribute);
}

void KeywordView::DoRemoveAttribute() {
    ThrowIfNil_(mNoteList);
    Node* note = GetParentNode();
    Attribute* chosen = mNoteList->ChosenAttribute();
    if (!note || !chosen || !CanEdit())
        return;
    StChanges changes(note);
    note->RemoveKeyword(chosen);
}

std::string KeywordView::GetNameEntry() const {
    if (!mNameEntry)
        Throw_(err_AssertFailed);
    return mNameEntry->GetUTF8Text();
}

void KeywordView::CreateKeyword(const std::string& name) {
    Node* note = GetParentNode();
    Hypertext* hypertext = GetHypertext();
    // No attribute can be named by the empty name, nor written back to the file.
    if (!note || !hypertext || name.empty() || !CanEdit())
        return;
    Attribute* existing = note->GetAttribute(name);
    // An unknown name may be answered by nullptr or by the null attribute, so both mean that a
    // keyword has to be made. A name already in use goes to AssignAttribute instead, where an
    // attribute that is not givable ends in a beep and nothing is created.
    if (existing && existing != hypertext->Attributes()->NullAttribute()) {
        AssignAttribute(existing);
        return;
    }
    {
        StChanges changes(note);
        note->AddKeyword(name);
    }
    // Told on its own, after the batch, so that every keywords window lays its lists out anew.
    note->Changed(Node::kChangeDefinitions);
}

void KeywordView::EnableCreate() {
    if (!mCreateButton || !mNameEntry)
        return;
    if (mNameEntry->GetUTF8Text().empty())
        mCreateButton->Disable();
    else
        mCreateButton->Enable();
}

void KeywordView::ListenToMessage(MessageT message, void*) {
    switch (message) {
    case kAssign:
        DoAssignAttribute();
        return;
    case kRemove:
        DoRemoveAttribute();
        return;
    case kCreate:
        CreateKeyword(GetNameEntry());
        return;
    case kNameChanged:
        EnableCreate();
        return;
    case kTargetDocumentList:
        if (mDocumentList)
            LCommander::SwitchTarget(mDocumentList);
        return;
    case kTargetNoteList:
        if (mNoteList)
            LCommander::SwitchTarget(mNoteList);
        return;
    default:
        return;
    }
}

bool KeywordView::HandleKeyPress(const EventRecord& event) {
    switch (short(event.message & charCodeMask)) {
    case kBackspaceCharCode:
    case kEscapeCharCode:
    case kDeleteCharCode:
        // The removal happens only while the note's list is the target, but the key is consumed
        // either way and does not reach the base class.
        if (mNoteList && LCommander::GetTarget() == static_cast<LCommander*>(mNoteList))
            DoRemoveAttribute();
        return true;
    case kReturnCharCode:
        // As the disabled create button, Return makes nothing of an empty entry.
        if (mNameEntry && mNameEntry->IsTarget() && !GetNameEntry().empty())
            CreateKeyword(GetNameEntry());
        return true;
    case kHomeCharCode:
    case kEndCharCode:
    case kPageUpCharCode:
    case kPageDownCharCode:
    case kLeftArrowCharCode:
    case kRightArrowCharCode:
    case kUpArrowCharCode:
    case kDownArrowCharCode:
        // Claimed without any action, so the base class does not get them from here.
        return true;
    default:
        return HypertextView::HandleKeyPress(event);
    }
}

void KeywordView::DoGoTo(Node* note, long) {
    Hypertext* hypertext = GetHypertext();
    // Null and the root are refused, which leaves the window on the note it had. A window opened
    // straight onto the root therefore gets no parent from here, and so Update and DoRedraw test
    // for one before calling BuildLists, which throws without it.
    if (!note || note->IsRoot() || (hypertext && note == hypertext->Root()))
        return;
    // Comes first, because the title and the lists both read the parent note.
    SetParent(note);
    SetWindowTitle();
    BuildLists();
}

// A null note stands for a change to no particular note, and so concerns every window.
bool KeywordView::IsInView(const Node* note) const { return !note || note == GetParentNode(); }

bool KeywordView::IsLayoutNeeded(const Node* note, unsigned long flags) {
    // Keywords made, deleted or brought back, or a value changed, change every keywords
    // window's lists.
    return (flags & (Node::kChangeDefinitions | Node::kChangeValue)) != 0 ||
           HypertextView::IsLayoutNeeded(note, flags);
}

void KeywordView::Update(const Node* note) {
    if (IsInView(note) && GetParentNode())
        BuildLists();
    HypertextView::Update(note);
}

void KeywordView::DoRedraw(const Node*) {
    if (GetParentNode())
        BuildLists();
}

void KeywordView::ReceiveDraggedAttribute(LPane*, Attribute* attribute, Point) {
    AssignAttribute(attribute);
}

bool KeywordView::CanReceiveAttribute(LPane*, Attribute* attribute) {
    return CanEdit() && IsGivable(attribute);
}

std::string KeywordView::WindowTitle() const {
    const Node* note = GetParentNode();
    return note ? "Keywords: " + note->DisplayName() : "Keywords: ";
}

void KeywordView::SetWindowTitle() {
    // The caption below repeats the same text inside the window.
    HypertextView::SetWindowTitle();
    if (mCaption)
        mCaption->SetUTF8Descriptor(WindowTitle());
}

namespace {
[[maybe_unused]] const bool sRegistered = (KeywordView::RegisterClass(), true);
} // namespace
