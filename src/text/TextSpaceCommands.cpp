// The note text window's text operations, keys, messages and menu commands, the links it
// makes from the text selection, and printing the note's text.

#include "text/TextSpace.h"

#include "actions/RenameAction.h"
#include "app/Prefs.h"
#include "document/StyleMenu.h"
#include "foundation/Change.h"
#include "foundation/Parser.h"
#include "hypertext/Hypertext.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/ScriptingPolicy.h"
#include "model/SoundPolicy.h"
#include "platform/CAppleScript.h"
#include "platform/PDialog.h"
#include "platform/SRect.h"
#include "text/AbstractTitlePane.h"
#include "text/FgvWTextView.h"
#include "text/FontWindow.h"
#include "text/TextDisplay.h"
#include "text/TextHelper.h"
#include "toolbox/display/Display.h"
#include "toolbox/display/PrintSession.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPlaceholder.h"
#include "toolbox/framework/LPrintout.h"
#include "toolbox/sys/Files.h"
#include "toolbox/text/TextUnits.h"
#include "views/CommandPolicy.h"
#include "views/FontMenu.h"
#include "views/ScriptButton.h"
#include "views/SoundButton.h"
#include "views/TextPolicy.h"

#include <cmath>

namespace {

// ObeyCommand's own switch carries out the last three of these. The first appears in
// FindCommandStatus alone, which keeps it turned off in this window.
enum : CommandT {
    cmd_OpenText = 1008,
    cmd_AskFontSize = 1059,
    cmd_ImportMovie = 1063,
    cmd_FindAgain = 1070,
};

constexpr short kSpaceKey = 32;
constexpr SInt16 kInvalidSizeBeep = 10;

} // namespace

// Text operations

void TextSpace::SetStyle(unsigned char face) {
    // This pattern guards the style, size and color setters below: a read-only window, or one
    // whose helper does not exist yet, ignores the request silently. The queries further down need
    // the helper but not the right to edit.
    if (CanEdit() && mHelper)
        mHelper->SetStyle(face);
}

// The size is passed on as given. AskFontSize tests it with ValidFontSize before it calls here.
void TextSpace::SetFontSize(int size) {
    if (CanEdit() && mHelper)
        mHelper->SetFontSize(Viewing(), size);
}

void TextSpace::SetFontColor(const PColor& color) {
    if (CanEdit() && mHelper)
        mHelper->SetFontColor(color);
}

void TextSpace::Magnify() {
    if (CanEdit() && mHelper)
        mHelper->Magnify(Viewing());
}

void TextSpace::Shrink() {
    if (CanEdit() && mHelper)
        mHelper->Shrink(Viewing());
}

bool TextSpace::FontColorIs(const PColor& color) const {
    return mHelper && mHelper->FontColorIs(color);
}

bool TextSpace::HasFontSize(short size) { return mHelper && mHelper->HasFontSize(size); }

bool TextSpace::HasStyle(unsigned char face) const { return mHelper && mHelper->HasStyle(face); }

void TextSpace::RemoveLineBreaks() {
    if (mHelper)
        mHelper->RemoveLineBreaks();
}

int TextSpace::Justification() const { return mHelper ? mHelper->Justification(MyPlace()) : 0; }

void TextSpace::SetJustification(int justification) {
    if (mHelper)
        mHelper->SetJustification(MyPlace(), justification);
}

void TextSpace::FontPanelSelection(const FontPanelData& data) {
    if (mHelper)
        mHelper->FontPanelSelection(Viewing(), &data);
}

// The size the dialog is preset with is the one the user chose, before the window's scale.
int TextSpace::FontSize() const {
    if (!mPane)
        return 0;
    // The pane reports the size at the start of the selection as a 16.16 fixed-point number, so
    // dividing by 65536 gives points: 786432 becomes 12.
    const long fixed = mPane->GetFontSize(mPane->GetSelectionSpan().Start());
    const short points = short(std::lround(double(fixed) / 65536.0));
    // The continuity test uses the size as the pane holds it, so it has to come before the scale
    // is taken out. A mixed selection ends here with 0.
    if (points <= 0 || !mPane->ContinuousSize(points))
        return 0;
    // Takes the window's scale back out: 18 points in the pane at a scale of 1.5 is reported as
    // 12.
    return int(std::lround(points / ScaleFactor()));
}

// Returns the font number shared by the whole selection, or -1 when there is no pane or the
// selection mixes fonts.
int TextSpace::CurrentFont() const {
    if (!mPane)
        return -1;
    // The attribute arrives as two bytes, high byte first, and is put together explicitly so the
    // result does not depend on the machine's byte order. Bytes 1 and 2 give 258.
    char bytes[2] = {};
    mPane->GetOneAttribute(SInt32(mPane->GetSelectionSpan().Start()), FourCC("font"), bytes, 2);
    const short font = toolbox::GetSInt16BE(bytes);
    return mPane->ContinuousFont(font) ? font : -1;
}

// A mixed selection gives 0, which leaves the field without a preset. After the dialog is
// confirmed, 6 to 144 is applied; anything else, such as 5 or an empty field read as 0, beeps and
// changes nothing, and the dialog is not shown again.
void TextSpace::AskFontSize() {
    long value = FontSize();
    if (!AskForOneNumber(nullptr, kFontSizeDialog, kFontSizeField, value))
        return;
    if (ValidFontSize(int(value)))
        SetFontSize(int(value));
    else
        SysBeep(kInvalidSizeBeep);
}

// The value goes both ways: it presets the field and receives the answer. It is left untouched
// when this returns false, on cancel or when the dialog has no such field.
bool TextSpace::AskForOneNumber(LCommander* super, short dialogID, long paneID, long& value) const {
    PDialog dialog(dialogID, super);
    auto* field = dialog.Get<LEditText>(paneID);
    if (!field)
        return false;
    // Zero or less means there is nothing to preset, so the field keeps the text it was created
    // with.
    if (value > 0)
        field->SetText(std::to_string(value));
    field->SelectAll();
    LCommander::SwitchTarget(field);
    dialog.Show();
    dialog.ListenTo(1);
    dialog.ListenTo(2);
    // Messages other than OK and Cancel fall through and the dialog keeps running.
    for (;;) {
        const MessageT message = dialog.DoDialog();
        if (message == msg_Cancel)
            return false;
        if (message == msg_OK) {
            long read = 0;
            // A field with no number reads as 0, which no caller takes.
            value = Parser::LeadingWholeNumber(field->GetText(), read) ? read : 0;
            return true;
        }
    }
}

// Selection and scrolling

std::string TextSpace::GetSelectedText() const { return mHelper ? mHelper->GetSelectedText() : ""; }

// Without a display the answer is an empty span at 0, which the link methods below see as no
// selection.
TextSpan TextSpace::GetTextSelection() const {
    return mDisplay ? mDisplay->GetSelection() : TextSpan(0, 0);
}

void TextSpace::SelectText(long start, long length) {
    ThrowIf_(mPane == nullptr);
    // With 10 units of text, -1 becomes 10, the end, and -3 becomes 8. A start too far back, such
    // as -20, gives -9 and is raised to 0 below.
    if (start < 0)
        start = mDisplay->GetTextLength() + start + 1;
    mDisplay->FocusDraw(nullptr);
    // The length is clamped before the cast, because a negative number turned unsigned would
    // become an enormous one. A negative length therefore selects nothing and just places the
    // caret.
    mDisplay->Select(TextSpan(std::max(0L, start), (unsigned long)std::max(0L, length)));
    mDisplay->ScrollToSelection();
}

void TextSpace::SelectText(const std::string& text) {
    if (!mPane || text.empty())
        return;
    // The search starts at 0, so the first occurrence is the one selected. When nothing is found
    // the present selection stays.
    const long found = mDisplay->DoFind(text.c_str(), 0);
    if (found < 0)
        return;
    // The match's length in the engine's units.
    SelectText(found, long(toolbox::text::TextUnits::FromUTF8(text).size()));
}

void TextSpace::ScrollTextTo(long offset) {
    if (mDisplay)
        mDisplay->ScrollTextTo(offset);
}

void TextSpace::ScrollToTop() {
    if (mDisplay)
        mDisplay->ScrollTo(SPoint(0, 0));
}

// With an image 1000 high and 300 visible this scrolls to 700. Text shorter than the pane would
// give a negative offset, so it is held at 0. Unlike ScrollToTop, a missing display throws here.
void TextSpace::ScrollToBottom() {
    ThrowIfNil_(mDisplay);
    const Rect frame = mDisplay->Bounds();
    const int visible = frame.bottom - frame.top;
    mDisplay->ScrollTo(SPoint(0, std::max(0, mDisplay->GetImageSize().y - visible)));
}

// Compares the lower edge of the visible part with the image height: 300 visible at offset 700
// reaches 1000. Text that fits in the pane counts as being at the bottom without any scrolling.
bool TextSpace::AtBottom() const {
    ThrowIfNil_(mDisplay);
    const Rect frame = mDisplay->Bounds();
    return frame.bottom - frame.top + mDisplay->GetScrollPosition().y >= mDisplay->GetImageSize().y;
}

void TextSpace::MouseWheel(int delta) {
    if (mDisplay)
        mDisplay->ScrollBy(SPoint(0, -delta));
}

void TextSpace::Clear() {
    if (mDisplay) {
        mDisplay->Clear();
        mDisplay->Refresh();
    }
    SetWindowTitle();
    // The remembered place belonged to the content just dropped. Without this reset, HasRemembered
    // would go on reporting it for an empty window.
    mRemembered = 0;
    mStart = mEnd = 0;
    mRememberedNote = nullptr;
}

void TextSpace::SelectTextPane() {
    if (mPane)
        LCommander::SwitchTarget(mPane);
}

// Movies, sound and script

void TextSpace::ImportMovie() {
    toolbox::FileRequest request;
    request.kind = toolbox::FileRequest::Kind::OpenFile;
    request.fileType = FourCC("MooV");
    const std::optional<std::string> path = toolbox::Display::Get().AskFile(request);
    if (path)
        ImportMovie(FSSpec::FromPath(*path));
}

void TextSpace::ImportMovie(const FSSpec& file) {
    if (mDisplay)
        mDisplay->AddMovie(file, 0);
}

void TextSpace::SetSound(Handle sound) {
    if (!CanEdit())
        return;
    // The base call comes first, because the button is then set from the note's own policy and not
    // from the handle passed in.
    HypertextView::SetSound(sound);
    if (mSoundButton && MyPlace())
        mSoundButton->HasSound(MyPlace()->GetSoundPolicy()->HasSound());
}

// The caller gives up the script with this call. In a read-only window it is deleted at once, so
// the pointer must not be used afterwards.
void TextSpace::SetScript(CAppleScript* script) {
    if (!CanEdit()) {
        // The script given is not taken; the note keeps its own.
        delete script;
        return;
    }
    HypertextView::SetScript(script);
    if (mScriptButton && MyPlace())
        mScriptButton->HasScript(MyPlace()->GetScriptingPolicy()->HasScript());
}

// A null note gives black text on white.
void TextSpace::ChooseColors(Node* note) {
    PColor foreground = PColor::Black();
    PColor background(0xFFFF, 0xFFFF, 0xFFFF);
    if (note)
        note->GetTextColors(foreground, background);
    if (mPane) {
        const RGBColor fore = foreground.GetRGBColor();
        const RGBColor back = background.GetRGBColor();
        mPane->SetForeAndBackColors(&fore, &back);
    }
}

void TextSpace::DoRename(const std::string& name) {
    Node* note = Viewing();
    if (!mTitle || !note)
        return;
    // The title editor is closed even if the name turns out to be unchanged. An unchanged name
    // posts no action.
    mTitle->CloseEditor();
    if (note->Name() == name)
        return;
    GetCommands()->PostAction(new RenameAction(note, name));
    SetWindowTitle();
}

// Menus and clicks

void TextSpace::AddMenus() {
    if (Node* note = MyPlace())
        note->Select();
    HypertextView::AddMenus();
    // RemoveMenus makes the same test, so the right to edit must not change between the two calls.
    // Otherwise the font and style menus would stay installed, or be removed without having been
    // installed.
    if (CanEdit()) {
        FontMenu::Install();
        StyleMenu::Install();
    }
    SelectTextPane();
}

void TextSpace::RemoveMenus() {
    HypertextView::RemoveMenus();
    if (CanEdit()) {
        FontMenu::Remove();
        StyleMenu::Remove();
    }
    if (Node* note = Viewing())
        note->GetSoundPolicy()->StopSound();
}

void TextSpace::Click(const SMouseDownEvent& event) {
    // Lives until the base class has finished with the click, so the batch spans everything the
    // click sets off.
    StChanges batch(GetHypertext());
    HypertextView::Click(event);
}

void TextSpace::AttemptClose() {
    // What the user typed reaches the note before the window goes.
    Inscribe();
    HypertextView::AttemptClose();
}

// Messages and keys

void TextSpace::ListenToMessage(MessageT message, void* param) {
    switch (message) {
    // Typing only marks the window and the document as changed. The text itself reaches the note
    // through Inscribe, for example in AttemptClose.
    case msg_NoteTextEdited:
        mEdited = true;
        if (Hypertext* hypertext = GetHypertext())
            hypertext->SetModified(true);
        return;
    case msg_Navigate:
        GetCommands()->Navigate();
        return;
    case msg_Backup:
        GetCommands()->Backup();
        return;
    case msg_DailyTip:
        if (Prefs* prefs = Prefs::Get()) {
            // The preference is the reverse of the value sent: 0 stores 1, and any other value
            // stores 0. A missing parameter counts as 0. The result is written to the preferences
            // file at once.
            const SInt32 value = param ? *static_cast<const SInt32*>(param) : 0;
            prefs->mDailyTip = value == 0 ? 1 : 0;
            prefs->ToPreferencesFile();
        }
        return;
    default:
        HypertextView::ListenToMessage(message, param);
        return;
    }
}

bool TextSpace::HandleKeyPress(const EventRecord& event) {
    CommandPolicy* commands = GetCommands();
    // The low byte of the message holds the character code; the mask drops the key code stored
    // above it.
    switch (short(event.message & 0xFF)) {
    case kHomeCharCode:
        ScrollToTop();
        return true;
    // The key is consumed in a read-only window too, where it does nothing, so the base class does
    // not get to see it.
    case kEnterCharCode:
        if (CanEdit())
            commands->Rename(MyPlace(), AllowSeparators());
        return true;
    case kEndCharCode:
        ScrollToBottom();
        return true;
    case kBackspaceCharCode:
        commands->Backup();
        return true;
    case kPageUpCharCode:
        commands->PageUp();
        return true;
    case kPageDownCharCode:
        commands->PageDown();
        return true;
    case kReturnCharCode:
        commands->FollowDefaultLink();
        return true;
    case kSpaceKey:
        // Repeated presses page through the note and, once its end is visible, start again at the
        // top.
        if (AtBottom())
            ScrollToTop();
        else
            commands->PageDown();
        return true;
    default:
        return HypertextView::HandleKeyPress(event);
    }
}

// Commands

bool TextSpace::ObeyCommand(CommandT command, void* param) {
    ResIDT menu = 0;
    SInt16 item = 0;
    // The color items are recognized by menu and item number, since they have no command number of
    // their own. This runs before the other handlers and consumes the command even if no color
    // could be set.
    if (IsSyntheticCommand(command, menu, item) && StyleMenu::Is(menu)) {
        TextPolicy* policy = GetTextPolicy();
        Node* note = Viewing();
        // The first item restores the default color, taken from the text policy, or black without
        // one. The other items are color names, which need a note to translate them.
        if (item == 1)
            SetFontColor(policy ? policy->TextColor() : PColor::Black());
        else if (note)
            SetFontColor(note->TranslateColor(StyleMenu::ChosenColorName(menu, item)));
        return true;
    }
    if (FontWindow::ObeyCommand(command, param))
        return true;
    if (mHelper && mHelper->ObeyCommand(GetParentNode(), command, param))
        return true;
    switch (command) {
    case cmd_AskFontSize:
        AskFontSize();
        return true;
    case cmd_ImportMovie:
        ImportMovie();
        return true;
    case cmd_FindAgain:
        GetCommands()->FindAgain(false, false);
        return true;
    default:
        return HypertextView::ObeyCommand(command, param);
    }
}

void TextSpace::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                  std::string& name) {
    // Cleared before anything else so that the early return for color items leaves no mark. The
    // handlers asked later may set it again.
    usesMark = false;
    ResIDT menu = 0;
    SInt16 item = 0;
    if (IsSyntheticCommand(command, menu, item) && StyleMenu::Is(menu)) {
        enabled = true;
        return;
    }
    if (mHelper && mHelper->FindCommandStatus(Viewing(), command, enabled, usesMark, mark, name))
        return;
    if (FontWindow::FindCommandStatus(command, enabled, usesMark, mark, name))
        return;
    switch (command) {
    case cmd_ImportMovie:
        enabled = CanEdit();
        return;
    case cmd_FindAgain:
        enabled = GetCommands()->CanFindAgain();
        return;
    case cmd_OpenText:
        enabled = false;
        return;
    default:
        HypertextView::FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
}

// Links made from the text

void TextSpace::AnchorForToolAction(long& start, long& length) const {
    // The method is const for its callers, but writing the text back changes the window, hence the
    // cast.
    auto* self = const_cast<TextSpace*>(this);
    // The selection is read before the text is written back and handed to UpdateAfterInscribe
    // afterwards, so the user's selection outlasts the write. Writing back first makes the offsets
    // refer to text the note really holds.
    const TextSpan selection = GetTextSelection();
    self->Inscribe();
    start = selection.Start();
    length = long(selection.Length());
    self->UpdateAfterInscribe(selection);
}

void TextSpace::TrackLinkTool() {
    Node* note = NodeForToolAction();
    if (!note)
        return;
    long start = 0, length = 0;
    AnchorForToolAction(start, length);
    // A link needs some text as its source, so an empty selection starts no drag.
    if (length < 1)
        return;
    TrackLinkTool(note, start, length);
}

void TextSpace::TrackLinkTool(Node* note, long start, long length) {
    if (!mDisplay || !mPane)
        return;
    mDisplay->FocusDraw(nullptr);
    LongPt first, last;
    short firstHeight = 0, lastHeight = 0;
    mDisplay->GetPoint(start, 50, first, firstHeight);
    mDisplay->GetPoint(start + length, 50, last, lastHeight);
    // The drag starts midway between the two ends of the selection. Ends at 40 and 80 across give
    // 60; ends on lines at 100 and 140 give 120 down.
    SInt16 h = SInt16((first.h + last.h) / 2);
    SInt16 v = SInt16((first.v + last.v) / 2);
    // On a single line the midpoint would lie on the line's own coordinate, so half the average
    // height is added: two heights of 12 move 100 to 106.
    if (first.v == last.v)
        v = SInt16(v + (firstHeight + lastHeight) / 4);
    Point where{v, h};
    mPane->LocalToPortPoint(where);
    mPane->PortToGlobalPoint(where);
    Rect anchor = GetGraphicAnchorRect();
    DoTrackLinkTool(note, start, length, anchor, this, where);
}

void TextSpace::DoTrackLinkTool(Node* note, long start, long length, Rect& anchor, HypertextView*,
                                Point where) {
    FocusDraw();
    // Only the source half is filled in here. The destination half is what MakeLink adds.
    LinkRecord record;
    record.mSource = note;
    record.mSourceStart = start;
    record.mSourceLength = length;
    record.mRect = SRect(anchor.left, anchor.top, anchor.right, anchor.bottom);
    Linkable::Track(where, record);
}

// The drop point is not used: the link leads to the note shown, anchored at its current selection.
// An empty selection is accepted here, unlike at the source end.
void TextSpace::MakeLink(Point, LinkRecord& record) {
    record.mDest = Viewing();
    long start = 0, length = 0;
    AnchorForToolAction(start, length);
    record.mDestStart = start;
    record.mDestLength = length;
    CreateLink(record);
}

void TextSpace::LinkSelectionTo(Node* destination) {
    long start = 0, length = 0;
    AnchorForToolAction(start, length);
    if (length <= 0)
        return;
    LinkRecord record;
    record.mSource = Viewing();
    record.mDest = destination;
    record.mSourceStart = start;
    record.mSourceLength = length;
    // The same rectangle GetGraphicAnchorRect returns when there is no pane to ask.
    record.mRect = SRect(-1, -1, -1, -1);
    record.mName.clear();
    record.mGuard.clear();
    DoCreateLink(record);
}

Rect TextSpace::GetGraphicAnchorRect() const {
    if (!mPane)
        return Rect{-1, -1, -1, -1};
    const SRect r = mPane->GetAnchorForGraphicLink();
    return *r.GetMacRect();
}

// Printing

void TextSpace::DoPrint() {
    std::unique_ptr<LPrintout> printout = LPrintout::CreatePrintout(kPrintoutID);
    auto* placeholder = dynamic_cast<LPlaceholder*>(printout->FindPaneByID(kPlaceholderID));
    Node* note = Viewing();
    toolbox::PrintSpec* spec = GetPrintSpec();
    if (!note || !spec)
        return;
    printout->SetPrintSpec(spec);
    // The printout lays out the note, not this window's pane, so recent typing has to be written
    // back first or it would be missing on paper.
    Inscribe();
    auto* text = ThrowIfNil_(dynamic_cast<FgvWTextView*>(printout->FindPaneByID(kTextPaneID)));
    text->SetViewer(this);
    const Rect page = toolbox::PrintSession(*spec).GetPageRect();
    const SInt16 width = SInt16(page.right - page.left);
    const SInt16 height = SInt16(page.bottom - page.top);
    printout->ResizeFrameTo(width, height);
    printout->ResizeImageTo(width, height, false);
    printout->PlaceInSuperFrameAt(page.left, page.top);
    if (placeholder) {
        placeholder->ResizeFrameTo(width, height);
        placeholder->ResizeImageTo(width, height, false);
        placeholder->PlaceInSuperFrameAt(page.left, page.top);
    }
    // The text fills the page across; its length makes the pages.
    const Rect frame = text->GetFrame();
    // This call takes differences, not sizes: a frame 400 wide on a page 576 wide grows by 176. It
    // has to precede Layout, which breaks lines to the width of the pane.
    text->ResizeFrameBy(SInt16(width - (frame.right - frame.left)),
                        SInt16(height - (frame.bottom - frame.top)), false);
    text->Layout(note);
    printout->DoPrintJob(GetDescriptor());
    // The printout's text pane has this window as its viewer, so it is destroyed before the window
    // refreshes itself after the Inscribe above.
    printout.reset();
    UpdateAfterInscribe();
}
