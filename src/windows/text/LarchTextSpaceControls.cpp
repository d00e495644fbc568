// The note window's controls: the key-attributes row and pop-up, the link menu, the web and
// file buttons, making notes, the text helper's commands, and what serves the sidebar (the
// prototype pop-up and the attribute browser).

#include "windows/text/LarchTextSpace.h"

#include "app/Prefs.h"
#include "foundation/SFile.h"
#include "foundation/SetList.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/Props.h"
#include "platform/Browser.h"
#include "platform/SMenu.h"
#include "text/FgvWTextView.h"
#include "text/TextDisplay.h"
#include "text/TextHelper.h"
#include "toolbox/framework/LBevelButton.h"
#include "toolbox/framework/LException.h"
#include "views/CommandPolicy.h"
#include "views/KeyAttributesMenu.h"
#include "windows/secondary/FileButton.h"
#include "windows/secondary/NoteFile.h"
#include "windows/text/AttributeCategory.h"
#include "windows/text/AttributeListTable.h"
#include "windows/text/AttributeTable.h"
#include "windows/text/TextSidebar.h"

#include <cmath>

namespace {

// A limit in bytes, not characters: the web button's title is cut to it by CutUTF8.
constexpr std::size_t kButtonTitleBytes = 255;
// The first two items of the key-attributes menu are fixed choices; each item after kNormalItem is
// an attribute name that UpdateKeyAttributesMenu toggles.
constexpr int kNoneItem = 1;
constexpr int kNormalItem = 2;
constexpr SInt16 kNameColumnWidth = 200;
constexpr SInt16 kWideTable = 400;
constexpr double kNameShare = 0.6;

// Takes an unsigned char so that the bytes of multi-byte UTF-8 characters, 0x80 and up, compare as
// large values and never count as white. The range covers tab, line feed, vertical tab, form feed
// and return.
bool IsWhite(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

} // namespace

// Counts the steps from white to non-white, so runs of blanks and blanks at either end add
// nothing: " one  two " gives 2 and an empty text 0. A lone dash between blanks counts as a word.
long LarchTextSpace::CountWords(const std::string& text) {
    long words = 0;
    // Starts as if after a blank, or a word at the very start would be missed.
    bool inWhite = true;
    for (unsigned char c : text) {
        const bool white = IsWhite(c);
        if (!white && inWhite)
            ++words;
        inWhite = white;
    }
    return words;
}

// The result may be shorter than the limit but never longer. "a\xC3\xA9" cut to 2 bytes gives "a":
// byte 2 is a continuation byte, so the end moves back to 1, where the lead byte 0xC3 stops it.
std::string LarchTextSpace::CutUTF8(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes)
        return text;
    std::size_t end = bytes;
    // Back up over continuation bytes to the start of the character that would be split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

long LarchTextSpace::WordCount() const {
    const TextDisplay* display = GetDisplay();
    return display ? CountWords(display->Text()) : 0;
}

// The key-attributes row

bool LarchTextSpace::HasKeyAttributesMenu() const { return KeyAttributesButton() != nullptr; }

void LarchTextSpace::LayoutTable(Node* note) {
    if (!mKeyAttributes)
        return;
    // While a pane in the table is active the list of names is left alone, so the rows don't
    // change under an edit; the table is still laid out for the note with the old names.
    if (!mKeyAttributes->HasActivePane()) {
        const int before = mKeyAttributeNames.size();
        mKeyAttributeNames = KeyAttributesFor(note);
        // The other panes move only when the number of rows differs. The new names are already
        // stored by then, so code that runs from AdjustPanePositions finds them.
        if (mKeyAttributeNames.size() != before)
            AdjustPanePositions();
    }
    mKeyAttributes->LayoutTable(note, mKeyAttributeNames);
}

void LarchTextSpace::KeyAttributesChanged() {
    if (HasKeyAttributesMenu())
        mKeyAttributesMenu->Build(Viewing());
}

// Carries out the menu's current item: changes the note's "KeyAttributes" and rebuilds the menu to
// match. Without a menu or a note, or with no item chosen (0), nothing changes.
void LarchTextSpace::UpdateKeyAttributesMenu() {
    Node* note = Viewing();
    if (!HasKeyAttributesMenu() || !note)
        return;
    const int item = mKeyAttributesMenu->GetCurrentItem();
    Hypertext* hypertext = note->GetHypertext();
    if (item == kNoneItem) {
        mKeyAttributesMenu->Build(hypertext, std::string());
        // Stores an empty list in the note, which is not the same as the next case, where the
        // note's entry is removed and the menu shows the default.
        note->Set("KeyAttributes", std::string());
    } else if (item == kNormalItem) {
        mKeyAttributesMenu->Build(hypertext, KeyAttributesMenu::kDefault);
        note->Remove("KeyAttributes");
    } else if (item > kNormalItem) {
        // Starts from the note's present list. With "A;B" stored, choosing B leaves A alone in the
        // list, and choosing B again puts it back. The item's text has to be read before Build
        // refills the menu.
        SetList names(note->GetString("KeyAttributes"), ';');
        names.Toggle(mKeyAttributesMenu->GetString(item), ';');
        const std::string text = names.ToString(";");
        note->Set("KeyAttributes", text);
        mKeyAttributesMenu->Build(hypertext, text);
    }
}

void LarchTextSpace::EditTable() {
    // The menu step writes the note's list, so it comes before the layout, which asks for the
    // names afresh unless a pane in the table is active.
    UpdateKeyAttributesMenu();
    LayoutTable(Viewing());
    Refresh();
}

void LarchTextSpace::UpdateWordCount() {
    Node* note = Viewing();
    if (!note || !mKeyAttributes)
        return;
    // The table is refreshed only if the note's list names the word count, in either spelling,
    // which spares the work for other notes.
    const ArgList names(note->GetString("KeyAttributes"), ';');
    if (names.Has("WordCount") || names.Has("Wordcount"))
        mKeyAttributes->UpdateTable(note);
}

Recipient* LarchTextSpace::GetAttributeListTable() const { return mKeyAttributes; }

const Attribute* LarchTextSpace::SelectedAttribute() const {
    if (!mKeyAttributes)
        return nullptr;
    // Only the row of the first selected cell matters, so a selection in either column finds the
    // attribute. With nothing selected the answer is null.
    STableCell cell;
    return mKeyAttributes->GetFirstSelectedCell(cell) ? mKeyAttributes->GetAttribute(cell.row)
                                                       : nullptr;
}

// The link menu

void LarchTextSpace::UpdateLinkMenu(Node* note) {
    // Refills the pop-up and mMenuLinks together. Two commands and a separator come first, then
    // one item for each entry of mMenuLinks in the same order, which is how DoLinkMenu gets from
    // an item back to its link. A null note leaves just the fixed items.
    if (!mLinkMenu)
        return;
    std::unique_ptr<SMenu> menu = SMenu::Create(static_cast<LMenuController*>(mLinkMenu));
    menu->Clear();
    mMenuLinks.clear();
    menu->AddUTF("Make a link\xE2\x80\xA6", 0);
    menu->AddUTF("Browse links\xE2\x80\xA6", 0);
    menu->AddSeparator();
    Hypertext* hypertext = note ? note->GetHypertext() : nullptr;
    if (LinkManager* links = hypertext ? hypertext->Links() : nullptr)
        for (Link* link : links->ListLinksFrom(note, false)) {
            // Web links are left out of the menu and of mMenuLinks alike; skipping them in one
            // alone would make later items follow the wrong link.
            if (link->IsWebLink())
                continue;
            const Node* destination = link->DestNode();
            // A link with no destination still gets an item, with the arrow and no name, which
            // keeps the positions in step.
            menu->AddUTF(" -->" + (destination ? destination->Name() : std::string()), 0);
            mMenuLinks.push_back(link);
        }
    ControlButtonContentInfo icon;
    icon.contentType = kControlContentIconSuiteRes;
    // Goes by the links listed, so a note that has only web links shows the icon for no links.
    icon.resID = mMenuLinks.empty() ? kNoLinksIcon : kLinksIcon;
    mLinkMenu->SetContentInfo(icon);
}

void LarchTextSpace::DoLinkMenu(long item) {
    // Puts the pop-up back to no choice before the command runs. The qualified name calls
    // LMenuController's own version, not an override of it.
    if (mLinkMenu)
        mLinkMenu->LMenuController::SetCurrentMenuItem(0);
    if (item == kMakeLinkItem) {
        StartNewLink();
    } else if (item == kBrowseLinksItem) {
        Hypertext* hypertext = GetHypertext();
        // A cast of a null view maker gives null, so a missing hypertext and a view maker of
        // another type both end here without action.
        if (auto* views = dynamic_cast<FablegroveViews*>(hypertext ? hypertext->ViewMaker() : nullptr))
            views->LinkView(Viewing());
    } else if (item >= kFirstLinkItem) {
        // Turns the item into an index in mMenuLinks: kFirstLinkItem gives 0, the next item 1. The
        // index is right only for the menu as UpdateLinkMenu last filled it, and one past the end
        // is ignored.
        const std::size_t k = std::size_t(item - kFirstLinkItem);
        if (k < mMenuLinks.size())
            if (CommandPolicy* commands = GetCommands())
                commands->DoFollowLink(mMenuLinks[k]);
    }
}

void LarchTextSpace::TrackLinkTool() {
    Node* note = NodeForToolAction();
    if (!mLinkMenu || !note)
        return;
    long start = 0, length = 0;
    AnchorForToolAction(start, length);
    // With text selected the link starts from that text, in the inherited way. Otherwise it starts
    // from the note as a whole, and the line is drawn from the middle of the link menu.
    if (length > 0) {
        TextSpace::TrackLinkTool();
        return;
    }
    Rect frame;
    mLinkMenu->CalcPortFrameRect(frame);
    // Point takes the vertical coordinate first. A frame with top 10, bottom 30, left 100 and
    // right 140 gives {20, 120}, still in port coordinates until the next call makes it global.
    Point centre{SInt16((frame.top + frame.bottom) / 2), SInt16((frame.left + frame.right) / 2)};
    mLinkMenu->PortToGlobalPoint(centre);
    Rect none{-1, -1, -1, -1};
    // Start -1 with length 0 stands for no anchor text, and the rectangle of -1s for no anchor
    // frame.
    DoTrackLinkTool(note, -1, 0, none, this, centre);
}

bool LarchTextSpace::TrackingLink(Point, const LinkRecord&) {
    SelectWhileTracking(Viewing());
    return true;
}

void LarchTextSpace::MakeWebLink(LinkRecord* record) {
    // Needs a record, a window that can be edited and a note; if one is missing the request is
    // dropped.
    if (record && CanEdit() && Viewing())
        if (TextHelper* helper = GetTextHelper())
            helper->MakeWebLink(Viewing(), record);
}

void LarchTextSpace::MakeNote() {
    Node* note = Viewing();
    const TextSpan selection = GetTextSelection();
    // A negative start counts as no selection. Then a new note is made under the same father as
    // the note shown, and a note without a father gets none. With a selection, NoteTool takes
    // over.
    if (selection.Start() < 0 || selection.Length() == 0) {
        if (note && note->Father())
            if (Hypertext* hypertext = GetHypertext())
                hypertext->CreateAt(0, note->Father(), note, false, false);
        return;
    }
    NoteTool(false);
}

// The text helper's operations, for the note shown

void LarchTextSpace::SetPlainStyle() {
    // This command and those after it do nothing when there is no text helper. Only this one and
    // EvaluateSelectedText hand over the note shown.
    if (TextHelper* helper = GetTextHelper())
        helper->SetPlainStyle(Viewing());
}

void LarchTextSpace::EvaluateSelectedText() {
    if (TextHelper* helper = GetTextHelper())
        helper->EvaluateSelectedText(Viewing());
}

void LarchTextSpace::Google() {
    if (TextHelper* helper = GetTextHelper())
        helper->Google();
}

void LarchTextSpace::Dictionary() {
    if (TextHelper* helper = GetTextHelper())
        helper->Dictionary();
}

void LarchTextSpace::InsertShortDate() {
    if (TextHelper* helper = GetTextHelper())
        helper->InsertShortDate();
}

void LarchTextSpace::InsertTime() {
    if (TextHelper* helper = GetTextHelper())
        helper->InsertTime();
}

void LarchTextSpace::InsertShortDateTime() {
    if (TextHelper* helper = GetTextHelper())
        helper->InsertShortDateTime();
}

// The web and file buttons

void LarchTextSpace::EnableWebButton() {
    Node* note = Viewing();
    auto* button = Get<LControl>(kWebButtonID);
    if (!note || !button)
        return;
    const std::string url = note->GetString("URL");
    // An empty address disables the button and shows kNoURL in place of the address.
    if (url.empty()) {
        button->Disable();
        button->SetUTF8Descriptor(kNoURL);
        return;
    }
    button->Enable();
    const Rect frame = button->GetFrame();
    // Only a button wider than kTitledWebButtonWidth takes the address as its title.
    if (frame.right - frame.left > kTitledWebButtonWidth)
        button->SetUTF8Descriptor(CutUTF8(url, kButtonTitleBytes));
}

void LarchTextSpace::ViewInBrowser() {
    Node* note = Viewing();
    if (!note)
        return;
    Hypertext* hypertext = GetHypertext();
    // The address goes as the note holds it, in UTF-8.
    Browser::Launch(note->GetString("URL"),
                    [hypertext] { return !hypertext || hypertext->MayRunCommands(); });
}

void LarchTextSpace::EnableFileButton() {
    Node* note = Viewing();
    if (note && mFileButton)
        NoteFile::Show(*mFileButton, note);
}

void LarchTextSpace::DoClearFile() {
    if (mFileButton)
        mFileButton->HasFile(false);
}

void LarchTextSpace::BrowseFile() {
    Node* note = Viewing();
    SFile chosen;
    // The note is tested first, so no file dialog opens without one. Cancelling the dialog leaves
    // the note and the button as they were.
    if (!note || !chosen.Choose())
        return;
    NoteFile::Store(*note, chosen);
    EnableFileButton();
}

void LarchTextSpace::CloseExplorerViews() {
    constexpr int kExplorerKind = 203;
    Hypertext* hypertext = GetHypertext();
    Views* views = hypertext ? hypertext->ViewMaker() : nullptr;
    HypertextView* explorer = views ? views->FindView(kExplorerKind, nullptr) : nullptr;
    // This window can itself be the view found, and must not close itself here.
    if (explorer && explorer != this)
        explorer->DoClose();
}

// The sidebar's prototype pop-up and attribute browser

void LarchTextSpace::ChoosePrototype() {
    Node* note = GetParentNode();
    if (!note || !mSidebar)
        return;
    Node* prototype = mSidebar->ChosenPrototype();
    // Choosing the prototype the note already has, or none when it has none, must not rewrite or
    // reload anything.
    if (prototype == note->GetPrototype())
        return;
    // The text goes into the note before the prototype changes, since the window then loads the
    // note again and unsaved typing would be lost. ForceGoTo precedes DoGoTo because the
    // destination is the same note.
    InscribeUnlessWritten();
    note->SetPrototype(prototype, true);
    ForceGoTo(true);
    TextSpace::DoGoTo(note, 0);
}

void LarchTextSpace::BuildAttributeMenu(SMenu* menu) {
    if (!mAttributeTable || !menu || !mSidebar)
        return;
    // Read before the menu is rebuilt. The choice is kept by position, not by name: old item 7 in
    // a new menu of 5 falls back to the default, while 3 stays 3.
    const int old = mSidebar->GetCtlValue(TextSidebar::kCategoryID);
    Hypertext* hypertext = GetHypertext();
    Props* props = hypertext ? hypertext->Attributes() : nullptr;
    // Missing attributes raise an exception here, unlike the missing panes above, which end the
    // call quietly.
    if (!props)
        Throw_(FourCC("nilP"));
    props->BuildTypesMenu(menu);
    const int value = (old == 0 || old > menu->GetCount()) ? DefaultAttributeChoice(menu) : old;
    // The value is set first because UpdateAttributeList reads the category back from this
    // control.
    mSidebar->SetCtlValue(TextSidebar::kCategoryID, value);
    UpdateAttributeList();
}

int LarchTextSpace::DefaultAttributeChoice(SMenu* menu) const {
    const Prefs* prefs = GetPreferences();
    // The class remembered in the preferences wins if the menu has it; an item below 1 means it
    // was not found.
    if (prefs && !prefs->mCurrentAttributeClass.empty()) {
        const int item = menu->IndexOf(prefs->mCurrentAttributeClass);
        if (item >= 1)
            return item;
    }
    return AttributeCategory::DefaultChoice(GetHypertext(), menu);
}

void LarchTextSpace::UpdateAttributeList() {
    // A hidden sidebar is not filled, so the list must be updated again when the sidebar is shown.
    // A control value of 0 means no category is chosen.
    if (!mSidebar || !mAttributeTable || !SidebarVisible())
        return;
    const int value = mSidebar->GetCtlValue(TextSidebar::kCategoryID);
    if (value == 0)
        return;
    auto* popup = mSidebar->Get<LPopupButton>(TextSidebar::kCategoryID);
    if (!popup)
        return;
    // The temporary menu lives until the whole call returns, so its string may be passed by
    // reference.
    ShowAttributesFor(SMenu::Create(static_cast<LMenuController*>(popup))->GetUTF8String(value));
    mSidebar->Refresh();
}

void LarchTextSpace::ShowAttributesFor(const std::string& category) {
    if (!mAttributeTable)
        return;
    // The table is emptied and built again each time; an unknown category therefore leaves it with
    // two columns and no rows.
    mAttributeTable->RemoveAllRows(false);
    mAttributeTable->RemoveAllCols(false);
    mAttributeTable->InsertCols(2, 0, nullptr, 0, false);
    const Rect frame = mAttributeTable->GetFrame();
    const SInt16 width = SInt16(frame.right - frame.left);
    // A table 300 wide gives the name 180 and the value 120; one 500 wide gives them 200 and 300.
    const SInt16 name =
        width < kWideTable ? SInt16(std::lround(kNameShare * width)) : kNameColumnWidth;
    mAttributeTable->SetColWidth(name, 1, 1);
    mAttributeTable->SetColWidth(SInt16(width - name), 2, 2);
    mAttributeTable->SetFirstIndent(0);
    Hypertext* hypertext = GetHypertext();
    const Attribute* group = hypertext ? hypertext->GetAttribute(category) : nullptr;
    const Prefs* prefs = GetPreferences();
    unsigned long row = 0, current = 0;
    for (const Attribute* a = group ? group->Son() : nullptr; a; a = a->Brother()) {
        if (!a->VisibleInEditor())
            continue;
        // AddAttribute returns the row it filled, or the same row if it added none, so the next
        // attribute always goes below the last one added.
        row = AddAttribute(a, row);
        if (prefs && a->GetName() == prefs->mCurrentAttribute)
            current = row;
    }
    // Scrolls to the attribute remembered in the preferences, or to the first row when it isn't in
    // this category.
    mAttributeTable->ScrollCellIntoFrame(STableCell(UInt32(current ? current : 1), 1));
    mAttributeTable->Refresh();
}

unsigned long LarchTextSpace::AddAttribute(const Attribute* attribute, unsigned long row) {
    if (!mAttributeTable || !attribute || !attribute->IsValid() || attribute->IsHidden())
        return row;
    const bool group = attribute->Son() != nullptr;
    // An attribute with sons gets a row even if it is not itself visible in the editor, so that it
    // can head its group.
    if (!attribute->VisibleInEditor() && !group)
        return row;
    // Inserts after the given row; 0 puts the new row at the top.
    const UInt32 added = mAttributeTable->InsertSiblingRows(1, UInt32(row), nullptr, 0, group,
                                                            false);
    Node* note = Viewing();
    mAttributeTable->Set(int(added), attribute,
                         note ? note->GetShortString(attribute->GetName()) : std::string());
    return added;
}
