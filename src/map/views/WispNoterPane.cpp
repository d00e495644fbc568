/*
 * Puts one note, mCurrent, into the fields and buttons of a pane and turns what the user does
 * there into changes to the document. For() refills the whole header from a note. Messages from
 * the child panes arrive at ListenToMessage, which hands them to methods that create, move,
 * rename, badge or delete a note. Typing only records the text in mPendingText, and SpendTime
 * searches for it on a later tick. SetView has to run before most of this does anything, because
 * the view supplies the preferences, the navigation and the undoable actions. Null notes, views
 * and child panes are expected in many places and mostly mean that a step is skipped.
 */
#include "map/views/WispNoterPane.h"

#include "actions/NodeDeleteAction.h"
#include "actions/PrototypeMenu.h"
#include "actions/RenameAction.h"
#include "app/Prefs.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "language/Lynx.h"
#include "map/pane/BadgeMenu.h"
#include "map/pane/NodeList.h"
#include "map/render/LarchMapDrawingPolicy.h"
#include "map/views/MapHolder.h"
#include "model/HTPath.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "platform/PColor.h"
#include "platform/PNGImage.h"
#include "platform/QuartzDC.h"
#include "platform/SFont.h"
#include "platform/SMenu.h"
#include "platform/SRect.h"
#include "text/FgvWTextView.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/QuickDraw.h"
#include "windows/secondary/CloudPaneSet.h"
#include "views/HypertextView.h"
#include "views/StDontListen.h"
#include "views/TextPolicy.h"
#include "windows/text/Editor.h"
#include "windows/text/LarchTitlePane.h"

#include <cmath>

WispNoterPane::WispNoterPane(PaneIDT paneID, Rect frame, LCommander* superCommander)
    : LView(paneID, frame), EPane(this), LCommander(superCommander) {}

// Defaulted here rather than in the header because mBadgeMenu is a unique_ptr to a class the
// header only declares, and deleting it needs the full BadgeMenu type.
WispNoterPane::~WispNoterPane() = default;

void WispNoterPane::RegisterClass() {
    // A function-local static runs its initializer once, so calling RegisterClass again does not
    // register the class twice.
    static const bool registered = [] {
        EditorPane::RegisterClass();
        LarchTitlePane::RegisterClass();
        NodeList::RegisterClass();
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander* commander) {
                return std::unique_ptr<LPane>(
                    std::make_unique<WispNoterPane>(r.paneID, r.frame, commander));
            });
        return true;
    }();
    (void)registered;
}

void WispNoterPane::FinishCreate() {
    LView::FinishCreate();
    // Without a button the menu stays null, and SetBadge tries again when a badge is picked.
    if (auto* button = Get<LBevelButton>(kBadgeButtonID))
        mBadgeMenu = BadgeMenu::ForButton(button);
    ListenTo(kBadgeButtonID);
    ListenTo(kDeleteID);
}

// The panes.

LarchTitlePane* WispNoterPane::GetTitlePane() const { return Get<LarchTitlePane>(kTitleID); }
EditorPane* WispNoterPane::GetTypingPane() const { return Get<EditorPane>(kTypingID); }
EditorPane* WispNoterPane::GetContainerPane() const { return Get<EditorPane>(kContainerID); }
NodeList* WispNoterPane::GetRelatedPane() const { return Get<NodeList>(kRelatedID); }
LPane* WispNoterPane::GetCloudPane() const { return GetPane(kCloudID); }
LPane* WispNoterPane::GetAttributeListTable() const { return GetPane(kKeyAttributesID); }
FgvWTextView* WispNoterPane::GetFgvWTextView() const { return Get<FgvWTextView>(kTextID); }

TextDisplay* WispNoterPane::GetTextPane() const {
    FgvWTextView* text = GetFgvWTextView();
    return text ? text->AsTextDisplay() : nullptr;
}

const Prefs* WispNoterPane::GetPreferences() const {
    return mView ? mView->GetPreferences() : nullptr;
}

// The current note's own document comes first and the view's is the fallback. The result is null
// when there is neither, so callers have to test it.
Hypertext* WispNoterPane::GetHypertext() const {
    if (mCurrent)
        return mCurrent->GetHypertext();
    return mView ? mView->GetHypertext() : nullptr;
}

LPane* WispNoterPane::GetSidebar() const { return mHolder ? mHolder->GetSidebar() : nullptr; }

// A pane that is missing or does not broadcast fails the cast and is skipped. The HasListener test
// makes repeated calls harmless, as with the badge button, which both FinishCreate and SetView ask
// for.
void WispNoterPane::ListenTo(long id) {
    if (auto* broadcaster = dynamic_cast<LBroadcaster*>(GetPane(id)))
        if (!broadcaster->HasListener(this))
            broadcaster->AddListener(this);
}

// Binding.

void WispNoterPane::SetView(HypertextView* view, MapHolder* holder) {
    mHolder = holder;
    // Set before the lines below, since GetPreferences and GetHypertext both read through mView.
    mView = view;
    const Prefs* prefs = GetPreferences();
    const std::string mapFont = prefs ? prefs->mMapFont : std::string();
    if (LarchTitlePane* title = GetTitlePane()) {
        if (prefs)
            title->SetColors(PColor(prefs->mTitleForegroundColor),
                             PColor(prefs->mTitleBackgroundColor), false);
        title->SetView(view);
        ListenTo(kTitleID);
    }
    // The two text fields are set up alike and differ only in these values, so each row ties a
    // pane to its editor, text size and completer.
    const struct {
        PaneIDT pane, editor;
        int size;
        AutoCompleter* completer;
    } fields[] = {{kTypingID, kTypingEditorID, kTypingTextSize, &mNameCompleter},
                  {kContainerID, kContainerEditorID, kContainerTextSize, &mContainerCompleter}};
    for (const auto& field : fields) {
        auto* pane = Get<EditorPane>(field.pane);
        if (!pane)
            continue;
        pane->SetEditorPaneID(field.editor);
        pane->TextSize(field.size);
        if (!mapFont.empty())
            pane->Font(mapFont);
        pane->HasFrame(true);
        pane->SetColors(PColor::Black(), PColor::White(), false);
        pane->SetView(view);
        // The completer is bound to its field here. If the field is missing, the loop has already
        // moved on and the completer is left unbound.
        field.completer->Editing(pane);
        ListenTo(field.pane);
    }
    if (NodeList* related = GetRelatedPane()) {
        related->SetViewer(view);
        ListenTo(kRelatedID);
    }
    if (auto* cloud = Get<CloudPaneSet>(kCloudID))
        cloud->Install(view, GetHypertext(), view);
    ListenTo(kIsPrototypeID);
    ListenTo(kPrototypeMenuID);
    ListenTo(kBadgeButtonID);
    // The completers run on the ticks while the pane is active.
    if (IsActive())
        StartRepeating();
}

void WispNoterPane::ActivateSelf() { StartRepeating(); }

void WispNoterPane::DeactivateSelf() { StopRepeating(); }

// Arrangement.

void WispNoterPane::AdjustPanePositions() {
    const Rect f = GetFrame();
    const SInt16 width = SInt16(f.right - f.left), height = SInt16(f.bottom - f.top);
    const SInt16 right = width;
    if (LPane* header = GetPane(kHeaderID)) {
        header->ResizeFrameTo(width, kHeaderHeight);
        header->PlaceInSuperFrameAt(0, 0);
        header->Show();
    }
    LPane* cloud = GetCloudPane();
    // c is the height kept for the word cloud at the foot of the right column. It is 150 from a
    // pane height of 358 up, and 0 at 357, where 357 - 278 = 79 is not above 79. With no cloud
    // pane it is 0 too, and the list gets the space.
    const SInt16 c = cloud && height - 278 > 79 ? 150 : 0;
    if (cloud) {
        if (c != 0) {
            cloud->Show();
            // The cloud is smaller than its strip: with c = 150 it is 299 wide and 133 high,
            // starting 149 above the pane's bottom and ending 16 above it.
            cloud->ResizeFrameTo(kColumnWidth - 1, SInt16(c - 17));
            cloud->PlaceInSuperFrameAt(SInt16(right - kColumnWidth), SInt16(height - c + 1));
        } else {
            cloud->Hide();
        }
    }
    SInt16 k = 0;
    if (LPane* caption = GetPane(kCaptionID)) {
        caption->ResizeFrameTo(kColumnWidth, 16);
        caption->PlaceInSuperFrameAt(SInt16(right - kColumnWidth), kHeaderHeight);
        // The height is read back from the frame instead of assuming the 16 asked for. k stays 0
        // without a caption, so the list then starts right under the header.
        const Rect r = caption->GetFrame();
        k = SInt16(r.bottom - r.top);
    }
    if (LPane* column = GetPane(kListColumnID)) {
        // The list takes what the header, caption and cloud leave. For a height of 600 with both
        // shown that is 600 - 150 - 16 - 128 = 306. The max keeps a short window from giving a
        // negative height.
        column->ResizeFrameTo(kColumnWidth, SInt16(std::max(0, height - c - k - kHeaderHeight)));
        column->PlaceInSuperFrameAt(SInt16(right - kColumnWidth), SInt16(k + kHeaderHeight));
    }
    if (LarchTitlePane* title = GetTitlePane()) {
        LPane* view = title->View();
        // 348 is the 300 of the right column plus the 48 of the badge. At a width of 800 the title
        // runs from 0 to 452, the badge from 452 to 500, and the column starts at 500.
        view->ResizeFrameTo(SInt16(std::max(0, width - 348)), kTitleHeight);
        view->PlaceInSuperFrameAt(0, kHeaderHeight);
    }
    if (LPane* badge = GetPane(kBadgeButtonID)) {
        badge->ResizeFrameTo(kBadgeSize, kBadgeSize);
        badge->PlaceInSuperFrameAt(SInt16(right - 348), kHeaderHeight);
        EnablePane(kBadgeButtonID, mCurrent != nullptr);
    }
    if (mHolder)
        mHolder->AdjustPanePositions(
            SRect(mHolder->SidebarWidth(), 0, right - kColumnWidth, height));
    // The menu and mPrototypes are filled by the same call, because SetPrototype later turns a
    // menu item into an index in that list. The temporary SMenu lives until the end of the
    // statement, so the raw pointer holds through the call.
    if (auto* popup = Get<LPopupButton>(kPrototypeMenuID))
        mPrototypes = BuildPrototypeMenu(mCurrent, SMenu::Create(popup).get());
}

NodeVector WispNoterPane::BuildPrototypeMenu(Node* note, SMenu* menu) {
    // Without a note the menu itself is left untouched and only the returned list is empty.
    if (!note)
        return {};
    PrototypeMenu prototypes(menu, note->GetHypertext(), note->GetPrototype(), note,
                             NodeVector({note}));
    prototypes.Build();
    return NodeVector(prototypes.GetPrototypeList());
}

// Paints only while the text scroller exists but is hidden, filling the area it would otherwise
// cover.
void WispNoterPane::DrawSelf() {
    LPane* scroller = GetPane(kTextScrollerID);
    if (!scroller || scroller->IsShown())
        return;
    Rect frame;
    scroller->CalcPortFrameRect(frame);
    Rect mine;
    CalcPortFrameRect(mine);
    // From the top of the port down to the scroller's bottom, in local coordinates.
    Rect local;
    CalcLocalFrameRect(local);
    // The difference between the two port frames is the scroller's offset inside this pane, and
    // adding the local origin gives local coordinates. With this pane at 100 in the port, the
    // scroller at 120 and a local origin of 0, left is 20.
    const SInt16 left = SInt16(local.left + frame.left - mine.left);
    const SInt16 right = SInt16(local.left + frame.right - mine.left);
    const SInt16 bottom = SInt16(local.top + frame.bottom - mine.top);
    const SInt16 top = SInt16(local.top - mine.top);
    QuartzDC dc(this);
    if (dc.GetCG() == nullptr)
        return;
    SRect(left, top, right, bottom).Fill(&dc, PColor::Gray(1), 1.0);
}

// Showing a note.

void WispNoterPane::For(Node* note) {
    {
        // The guard lasts only for this inner block, so it is gone again before SelectTypingPane
        // runs.
        StDontListen quiet(this);
        // Set before the updates, because GetHypertext looks at mCurrent first and the related
        // list is gathered from the document it returns.
        mCurrent = note;
        UpdateTitle(note);
        SetTypingPane(note);
        UpdateRelatedNotes(note);
        UpdateContainer(note);
        UpdateBadge(note);
        UpdateIsPrototype(note);
        UpdateDeleteButton(note);
    }
    SelectTypingPane();
}

// True for the shown note and for any note in the related list, since a change to either can be
// visible here.
bool WispNoterPane::Has(const Node* note) const {
    if (!note)
        return false;
    if (note == mCurrent)
        return true;
    NodeList* related = GetRelatedPane();
    return related && related->Has(note);
}

void WispNoterPane::DoRedraw() {
    LarchTitlePane* title = GetTitlePane();
    // UpdateTitle closes the title's editor and puts the stored name back, so it must not run
    // while the user is typing there.
    if (title && !title->IsEditing())
        UpdateTitle(mCurrent);
    UpdateBadge(mCurrent);
}

void WispNoterPane::UpdateTitle(Node* note) {
    LarchTitlePane* title = GetTitlePane();
    if (!title)
        return;
    title->CloseEditor();
    if (!note) {
        title->Clear();
        title->Disable();
        title->Refresh();
        return;
    }
    title->Font(note->GetString("NameFont"));
    // Goes back to the full size each time, so that the shrinking done by AdjustFontSizeToFit for
    // a long name does not carry over to the next note. The fitting comes after font, text and
    // margins, which it depends on.
    title->TextSize(kTitleTextSize);
    title->SetText(note->Name());
    title->Viewing(note);
    const TextPolicy* policy = mView ? mView->GetTextPolicy() : nullptr;
    // With no text policy the title keeps the margin it has.
    title->LeftMargin(policy ? int(policy->LeftMargin(note)) : title->LeftMargin());
    title->TopMargin(4);
    title->AdjustFontSizeToFit();
    const PColor background = note->GetColor("Color");
    const LarchMapDrawingPolicy drawing;
    title->SetColors(drawing.ChooseTextColor(note, background), background, title->Inverted());
    title->SetBorder(note->GetBorderColor(), note->GetString("BorderBevel"),
                     int(note->GetLong("Border")));
    // The qualified name calls LView's version directly and bypasses any override in the title's
    // class.
    title->LView::Enable();
    title->Refresh();
}

// Unlike the title, this field takes the note's font but keeps black on white, whatever the note's
// colour. With no note it is emptied.
void WispNoterPane::SetTypingPane(Node* note) {
    EditorPane* typing = GetTypingPane();
    if (!typing)
        return;
    typing->CloseEditor();
    typing->TextSize(kTypingTextSize);
    typing->TopMargin(12);
    if (note) {
        typing->Font(note->GetString("NameFont"));
        typing->SetColors(PColor::Black(), PColor::White(), typing->Inverted());
        typing->Align(0);
        typing->SetText(note->Name());
    } else {
        typing->SetText(std::string());
    }
    typing->Refresh();
}

void WispNoterPane::UpdateContainer(Node* note) {
    EditorPane* container = GetContainerPane();
    if (!container)
        return;
    container->CloseEditor();
    // With no note the field offers the inbox, which is then where CreateNote puts a new note. A
    // note directly under the root shows "<topic>", one whose parent is a top-level "Projects"
    // shows "Projects", and a deeper one shows its parent's path. Container reads such texts back
    // into a note.
    std::string text = kInbox;
    if (note) {
        Node* parent = note->Father();
        if (!parent || parent->IsRoot())
            text = kTopic;
        else if (parent->Father() && parent->Father()->IsRoot())
            text = parent->Name();
        else
            text = parent->PathName();
    }
    container->SetText(text);
    container->Refresh();
}

void WispNoterPane::UpdateBadge(Node* note) {
    SetBadgeButton(kBadgeButtonID, note ? note->GetString("Badge") : std::string());
    EnablePane(kBadgeButtonID, note != nullptr);
}

void WispNoterPane::SetBadgeButton(long id, const std::string& badge) {
    auto* button = Get<LBevelButton>(id);
    if (!button)
        return;
    ControlButtonContentInfo content;
    if (!badge.empty()) {
        // The badge's picture, by the file's name up to its first ".".
        PNGBadge image(badge.substr(0, badge.find('.')));
        // A badge called "star.large.png" asks for "star", and one without a dot is used whole. If
        // no image comes back, the content type keeps its default and the button shows its title
        // instead.
        content.imageRef = image.CreateImage();
        if (content.imageRef)
            content.contentType = kControlContentCGImageRef;
    }
    SetUTF8PaneDescriptor(id, content.imageRef ? std::string() : std::string("badge"));
    button->SetContentInfo(content);
    // The image from CreateImage is this method's to release, which has to wait until the button
    // has been given it. CGImageRelease accepts null, so the case without a picture needs no test.
    CGImageRelease(content.imageRef);
}

bool WispNoterPane::BadgeShowsImage() const {
    const auto* button = Get<LBevelButton>(kBadgeButtonID);
    return button && button->GetPicture();
}

std::string WispNoterPane::GetBadge() const {
    return mCurrent ? mCurrent->GetString("Badge") : std::string();
}

void WispNoterPane::SetBadge(long item) {
    if (!mCurrent)
        return;
    if (!mBadgeMenu)
        mBadgeMenu = BadgeMenu::ForButton(Get<LBevelButton>(kBadgeButtonID));
    if (mBadgeMenu) {
        // The menu is pointed at the current note first, since Do acts on the notes it was last
        // given.
        mBadgeMenu->For(NodeVector({mCurrent}));
        mBadgeMenu->Do(int(item));
    }
    // The button is set from the attribute as the note now holds it, not from the item that was
    // picked.
    SetBadgeButton(kBadgeButtonID, mCurrent->GetString("Badge"));
    UpdateRelatedNotes(mCurrent);
}

void WispNoterPane::UpdateIsPrototype(Node* note) {
    // The null test comes first, so no note simply means an unchecked box.
    SetCheckbox(kIsPrototypeID, note && note->GetBoolean("IsPrototype"));
}

void WispNoterPane::SetIsPrototype() {
    if (mCurrent)
        mCurrent->SetBoolean("IsPrototype", GetCheckbox(kIsPrototypeID));
}

void WispNoterPane::SetPrototype() {
    if (!mCurrent)
        return;
    StDontListen quiet(this);
    const int item = GetCurrentMenuItem(kPrototypeMenuID);
    if (item == PrototypeMenu::kNoneItem) {
        mCurrent->SetPrototype(nullptr, true);
    } else if (item >= PrototypeMenu::kFirstPrototypeItem) {
        // The first prototype item is index 0 of mPrototypes. The bounds test ignores an item past
        // the end of the list, and items that are neither "none" nor a prototype change nothing.
        const int index = item - PrototypeMenu::kFirstPrototypeItem;
        if (index < mPrototypes.size())
            mCurrent->SetPrototype(mPrototypes[index], true);
    }
}

void WispNoterPane::UpdateDeleteButton(const Node* note) { EnablePane(kDeleteID, note != nullptr); }

void WispNoterPane::DeleteNote(Node* note) {
    if (!note)
        return;
    // The text goes back into the note first, so that undoing the deletion brings it back.
    ClearText();
    // ClearText has already set mCurrent to null, which is why the note is a parameter of its own
    // and is not read from the field here.
    if (mView)
        mView->PostAction(new NodeDeleteAction(note));
    // ClearText leaves the list, container, typing field and delete button alone. This refills
    // them for no note and returns the focus to the typing pane.
    For(nullptr);
}

void WispNoterPane::ClearText() {
    StDontListen quiet(this);
    // Has to come while mCurrent is still set, as it writes the text back for the note being left.
    if (mCurrent && mView)
        mView->Inscribe();
    if (LarchTitlePane* title = GetTitlePane()) {
        title->CloseEditor();
        title->Clear();
        title->Disable();
    }
    // Also before mCurrent is cleared, so that the selection dropped is the one in that note's own
    // document.
    if (Hypertext* document = GetHypertext())
        if (SelectionPolicy* selection = document->Selection())
            selection->ClearSelection();
    mCurrent = nullptr;
    if (mHolder)
        mHolder->HideText();
    SetBadgeButton(kBadgeButtonID, std::string());
    EnablePane(kBadgeButtonID, false);
    SetCheckbox(kIsPrototypeID, false);
}

// Related notes.

NodeVector WispNoterPane::Candidates() const {
    Hypertext* document = GetHypertext();
    if (!document)
        return {};
    NodeVector notes = document->GetAllNodes().RemoveAliases().RemoveAdornments();
    notes.Remove(document->Root());
    return notes;
}

// Empty when there is no note or the note has no Lynx to compare with.
NodeVector WispNoterPane::SimilarNotes(Node* note, int n) const {
    const Lynx* profile = note ? note->GetLynx() : nullptr;
    return profile ? profile->MostSimilarTo(note, n, false) : NodeVector();
}

// The order is the order of the list: the note itself, three recently modified, the two newest,
// the targets of its links, then similar notes. With a null note only the recent and newest ones
// remain.
NodeVector WispNoterPane::RelatedNotes(Node* note) const {
    NodeVector related;
    if (note)
        related.Add(note);
    const NodeVector candidates = Candidates();
    related.Append(candidates.MostRecentlyModified(3));
    related.Append(candidates.Newest(2));
    if (Hypertext* document = note ? note->GetHypertext() : nullptr) {
        NodeVector destinations;
        if (LinkManager* links = document->Links())
            for (const Link* link : links->ListLinksFrom(note, false))
                if (Node* destination = link->DestNode())
                    destinations.Add(destination);
        related.Append(destinations);
    }
    related.Append(SimilarNotes(note, 10));
    return related;
}

void WispNoterPane::ShowList(const NodeVector& notes, const char* caption) {
    if (NodeList* related = GetRelatedPane()) {
        related->Set(notes);
        related->Refresh();
    }
    SetUTF8StaticText(kCaptionID, caption);
}

void WispNoterPane::UpdateRelatedNotes(Node* note) {
    // Drops any typed text still waiting, or the next tick would replace this note's list with the
    // results of that search.
    mPendingText.reset();
    const NodeVector notes = RelatedNotes(note);
    ShowList(notes, kRelatedCaption);
    if (NodeList* related = GetRelatedPane())
        related->Select(note);
    // The word cloud is of the same notes.
    if (auto* cloud = Get<CloudPaneSet>(kCloudID)) {
        cloud->For(notes);
        cloud->Refresh();
    }
}

void WispNoterPane::UpdateRelatedNotes(const std::string& text) {
    // Clearing the pending text first means one search for each recorded text. The word cloud is
    // not touched here, only the list and its caption.
    mPendingText.reset();
    Hypertext* document = GetHypertext();
    NodeVector similar;
    if (!text.empty() && document)
        similar = Lynx::MostSimilarTo(text, document, 10);
    // If the text is empty or nothing resembles it, the ten most recently modified notes are
    // shown, and the caption changes to say so.
    if (!similar.empty())
        ShowList(similar, kRelatedCaption);
    else
        ShowList(Candidates().MostRecentlyModified(10), kRecentCaption);
}

// The list takes the focus last, after the view has gone to the note, so that the user can go on
// choosing from it.
void WispNoterPane::SelectRelatedNote(Node* note) {
    if (mView)
        mView->DoGoTo(note, 0);
    SelectRelatedPane();
}

void WispNoterPane::SelectRelatedPane() {
    if (NodeList* related = GetRelatedPane())
        LCommander::SwitchTarget(related);
}

// Typing.

void WispNoterPane::SelectTypingPane() {
    if (EditorPane* typing = GetTypingPane())
        typing->Edit();
}

void WispNoterPane::SetInitialFocus() { SelectTypingPane(); }

void WispNoterPane::SelectTextPane() {
    if (mView)
        mView->SelectTextPane();
}

void WispNoterPane::EditorChanged(const std::string& text) {
    // Typing a name leaves the note that was shown. ClearText does not touch the typing field, so
    // the keystrokes survive, and since it sets mCurrent to null the following keys skip it.
    StDontListen quiet(this);
    if (mCurrent)
        ClearText();
    // However fast the keys come, the list follows the text once a tick.
    mPendingText = text;
    // ClearText leaves the delete button as it was, so it is turned off here, there being no
    // current note to delete.
    EnablePane(kDeleteID, false);
    mNameCompleter.Set(true);
}

void WispNoterPane::ContainerChanged(const std::string&) { mContainerCompleter.Set(true); }

void WispNoterPane::SpendTime(const EventRecord&) {
    // Text typed earlier stays pending while the pane is hidden, and is searched for on the first
    // tick after it shows again.
    if (!mView || !IsVisible())
        return;
    StDontListen quiet(this);
    // The text is passed as a copy because UpdateRelatedNotes resets mPendingText at once, which
    // would destroy a string it was only referring to.
    if (mPendingText)
        UpdateRelatedNotes(std::string(*mPendingText));
    Hypertext* document = GetHypertext();
    mNameCompleter.Do(document);
    mContainerCompleter.Do(document);
}

Node* WispNoterPane::TopLevelContainerNamed(const std::string& name) const {
    Hypertext* document = GetHypertext();
    Node* root = document ? document->Root() : nullptr;
    // Returns the first child with exactly this name that can hold children. A namesake that
    // cannot is passed over and the search goes on.
    for (Node* child = root ? root->Son() : nullptr; child; child = child->Brother())
        if (child->CanReceiveChildren() && child->Name() == name)
            return child;
    return nullptr;
}

Node* WispNoterPane::Container(const std::string& text) {
    Hypertext* document = GetHypertext();
    Node* root = document ? document->Root() : nullptr;
    if (!root)
        return nullptr;
    if (text.empty() || text == kTopic || text == "/")
        return root;
    // Looked up before the text is taken as a path, so a top-level note really named "A/B" is
    // found under that name and not split at the slash.
    if (Node* named = TopLevelContainerNamed(text))
        return named;
    // This can add notes to the document: "Projects/Old" becomes the path "/Projects/Old" under
    // the root. It should therefore be called with finished text, not on each keystroke.
    return HTPath("/" + text, false).Create(root);
}

void WispNoterPane::CreateNote(const std::string& name) {
    Hypertext* document = GetHypertext();
    if (!document || name.empty())
        return;
    // A name already in use leads to the existing note, so typing a name finds a note before it
    // makes one.
    if (Node* existing = document->FindNodeNamed(name)) {
        if (mView)
            mView->DoGoTo(existing, 0);
        Refresh();
        SelectTextPane();
        return;
    }
    // The field may still show the container of the note the user typed over, as ClearText leaves
    // it alone, and the new note then goes there too. Without the pane the inbox is used, and the
    // root if no container can be had.
    EditorPane* containerPane = GetContainerPane();
    Node* container = Container(containerPane ? containerPane->GetText() : std::string(kInbox));
    if (!container)
        container = document->Root();
    // The typed name is a name, never a path or a designator.
    Node* made = HTPath::MakeChild(container, name);
    if (!made)
        return;
    made->Index();
    if (made != mCurrent && mView)
        mView->DoGoTo(made, 0);
    EstimateWidth(made);
    SelectTextPane();
}

void WispNoterPane::MoveNoteTo(const std::string& text) {
    Node* note = mCurrent;
    if (!note)
        return;
    Node* container = Container(text);
    // Nothing moves if there is no container, if the note is there already, or if the container is
    // the note itself or lies inside it, which would cut the branch off in a loop.
    if (!container || container == note->Father() || container == note ||
        container->IsDescendedFrom(note))
        return;
    // Each note from the container up to just below the root must accept children. The root is not
    // asked.
    for (Node* step = container; step && !step->IsRoot(); step = step->Father())
        if (!step->CanReceiveChildren())
            return;
    note->DoMoveTo(container, container->YoungestSon());
}

void WispNoterPane::NewNote() {
    StDontListen quiet(this);
    if (mView)
        mView->DoGoTo(nullptr, 0);
    // The fields are cleared after the view has left the note, so nothing written to them on the
    // way remains.
    if (EditorPane* typing = GetTypingPane())
        typing->Clear();
    if (NodeList* related = GetRelatedPane())
        related->Clear();
    SetUTF8StaticText(kCaptionID, std::string());
}

// For widths from 0 up this gives one more than the whole part of (w + 8) / 36. So 27 pixels give
// 1, 28 give 36 / 36 + 0.5 = 1.5 and round to 2, and 100 give 3.5 and round to 4.
long WispNoterPane::WidthFor(double w) { return std::lround((w + 8) / 36 + 0.5); }

void WispNoterPane::EstimateWidth(Node* note) const {
    if (!note)
        return;
    // Declared before the font, so it is held while font.Use changes the text settings and is
    // destroyed after the font is.
    StTextState saved;
    SFont font(note->GetString("NameFont"));
    font.Use(note->MapTextSize(16));
    // Measures the display name, which can differ from the plain name used elsewhere here.
    const int w = font.NeededWidth(UnicodeString(note->DisplayName(), true));
    note->SetLong("Width", WidthFor(w));
}

void WispNoterPane::Rename(const std::string& name) {
    // The title tells of its end more than once; only a new name is a step to undo.
    if (mView && mCurrent && mCurrent->Name() != name)
        mView->PostAction(new RenameAction(mCurrent, name));
}

void WispNoterPane::DoTab(LView* pane) {
    // Tab leads on to the text only from the typing pane, and only with a current note. From the
    // container or the title it does nothing here.
    if (pane && pane == static_cast<LView*>(GetTypingPane()) && mCurrent)
        SelectTextPane();
}

// Messages.

EditorPane* WispNoterPane::Sender(void* param) const {
    // Other messages carry other things in param, so the pointer is only compared with the known
    // panes, and it is used as a pane only after it matches one.
    auto* pane = static_cast<EditorPane*>(param);
    if (pane && (pane == GetTypingPane() || pane == GetContainerPane() ||
                 pane == static_cast<EditorPane*>(GetTitlePane())))
        return pane;
    return nullptr;
}

void WispNoterPane::ListenToMessage(MessageT message, void* param) {
    // This first switch takes the messages whose param is not an editor pane, with the controls'
    // pane IDs serving as message numbers. Whatever it does not handle goes on to the switch for
    // the editor panes.
    switch (message) {
    case msg_NewNote:
        NewNote();
        return;
    case kBadgeButtonID:
        // The param points to the number of the chosen menu item.
        if (param)
            SetBadge(*static_cast<SInt32*>(param));
        return;
    case kIsPrototypeID:
        SetIsPrototype();
        return;
    case kPrototypeMenuID:
        SetPrototype();
        return;
    case kDeleteID:
        DeleteNote(mCurrent);
        return;
    case kRelatedID:
        if (NodeList* related = GetRelatedPane())
            if (Node* chosen = related->ChosenNode())
                SelectRelatedNote(chosen);
        return;
    case msg_EditReturnText:
        // Here the param is the new name as a C string, not a pane.
        if (mCurrent && param) {
            Rename(static_cast<const char*>(param));
            EstimateWidth(mCurrent);
            SelectTextPane();
            if (mView)
                mView->DoGoTo(mCurrent, 0);
        }
        return;
    default:
        break;
    }
    EditorPane* pane = Sender(param);
    if (!pane)
        return;
    const bool typing = pane == GetTypingPane(), container = pane == GetContainerPane();
    switch (message) {
    case msg_EditTab:
        DoTab(pane);
        break;
    case msg_EditChanged:
        if (typing)
            EditorChanged(pane->GetText());
        else if (container)
            ContainerChanged(pane->GetText());
        break;
    case msg_EditReturn:
        if (typing) {
            // The editor is closed before the text is read, in this branch and the next.
            pane->CloseEditor();
            CreateNote(pane->GetText());
        } else if (container) {
            pane->CloseEditor();
            MoveNoteTo(pane->GetText());
            SelectTextPane();
        } else if (mCurrent) {
            // Sender admits three panes, so what is neither typing nor container is the title.
            Rename(pane->GetText());
            EstimateWidth(mCurrent);
        }
        break;
    case msg_EditDeleteKey:
        if (typing)
            mNameCompleter.Inhibit();
        else if (container)
            mContainerCompleter.Inhibit();
        break;
    case msg_EditDown:
        // The arrow keys step through choices for the name only. The container field has no such
        // handling.
        if (typing)
            mNameCompleter.NextChoice();
        break;
    case msg_EditUp:
        if (typing)
            mNameCompleter.PreviousChoice();
        break;
    default:
        break;
    }
}

// Registers the class during static initialization. RegisterClass returns nothing, so the comma
// supplies the value for the constant.
[[maybe_unused]] const bool sWispNoterPaneRegistered = (WispNoterPane::RegisterClass(), true);
