// The document window's note operations: the clipboard, making notes, aliases, outline
// structure, links, a note's sound, script and file, and the decoration of the selection.

#include "views/HypertextView.h"

#include "actions/BundleAliasAction.h"
#include "actions/BundleAttributeAction.h"
#include "actions/BundleBorderWidthAction.h"
#include "actions/CreateLinkAction.h"
#include "actions/NodeCleanupAction.h"
#include "actions/NodeDemoteAction.h"
#include "actions/NodePromoteAction.h"
#include "foundation/ArgList.h"
#include "foundation/SFile.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Content.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "model/ScriptingPolicy.h"
#include "model/SoundPolicy.h"
#include "platform/CAppleScript.h"
#include "platform/Clipboard.h"
#include "platform/PDialog.h"
#include "platform/QuartzDC.h"
#include "platform/SScrap.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/PDFPage.h"
#include "toolbox/media/SoundRecorder.h"
#include "toolbox/sys/CFString.h"
#include "toolbox/sys/Memory.h"
#include "views/MapPolicy.h"

#include <memory>

namespace {

// Kinds of note the hypertext makes.
constexpr int kNoteKind = 0;
constexpr int kAdornmentKind = 2;

// CopySound adds under this flavour and PasteSound asks for the same one, so a change here affects
// both ends of the exchange.
constexpr OSType kSoundFlavor = FourCC("snd ");
constexpr std::size_t kRecordingBufferSize = 4194304;
constexpr UInt16 kCheckMark = 18;
constexpr const char* kPDFType = "com.adobe.pdf";

// Null when there is no hypertext or its view maker is not a FablegroveViews, so callers test the
// result and open no window in that case.
FablegroveViews* ViewsOf(const Hypertext* hypertext) {
    return hypertext ? dynamic_cast<FablegroveViews*>(hypertext->ViewMaker()) : nullptr;
}

SoundPolicy* SoundOf(const Node* note) { return note ? note->GetSoundPolicy() : nullptr; }

// An empty selection answers false, although no note in it lacks the attribute; otherwise a menu
// item would be ticked with nothing selected.
bool AllHave(const NodeVector& notes, const char* name) {
    if (notes.empty())
        return false;
    for (int i = 0; i < notes.size(); ++i)
        if (!notes[i]->GetBoolean(name))
            return false;
    return true;
}

} // namespace

// Clipboard and deletion

void HypertextView::Copy() {
    if (Hypertext* hypertext = GetHypertext())
        hypertext->Copy();
}

// The copy must come first, since the deletion acts on the same selection. A view that can't be
// edited neither copies nor deletes here; Copy alone is still open to it.
void HypertextView::Cut() {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext || !CanEdit())
        return;
    Copy();
    hypertext->AttemptToDelete();
}

// Picks the parent and the neighbour for the pasted notes. With nothing selected they go under the
// view's parent note, with the root selected under the root itself, and otherwise under the
// selected note's father with that note as the neighbour. The root needs its own case because
// siblings can't be placed beside it.
void HypertextView::Paste() {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext || !CanEdit())
        return;
    Node* selected = MyPlace();
    if (selected == nullptr)
        hypertext->DoPaste(GetParentNode(), nullptr);
    else if (selected->IsRoot())
        hypertext->DoPaste(selected, nullptr);
    else
        hypertext->DoPaste(selected->Father(), selected);
}

void HypertextView::Duplicate() {
    if (Hypertext* hypertext = GetHypertext())
        hypertext->Duplicate();
}

void HypertextView::Duplicate(Node* note) {
    if (Hypertext* hypertext = GetHypertext())
        hypertext->Duplicate(note);
}

void HypertextView::AttemptToDelete() {
    if (Hypertext* hypertext = GetHypertext())
        hypertext->AttemptToDelete();
}

void HypertextView::AttemptToDelete(Node* note) {
    if (Hypertext* hypertext = GetHypertext())
        hypertext->AttemptToDelete(note);
}

// Creating notes

void HypertextView::CreateChildFor(Node* note) {
    Hypertext* hypertext = GetHypertext();
    if (!note || !hypertext)
        return;
    // Taken before the command runs so that an old child can be told from a new one. If the
    // youngest son was B and is still B afterwards, nothing was made and B must not be passed to
    // Renamed.
    Node* youngest = note->YoungestSon();
    hypertext->CreateChildFor(note, this);
    GetMapPolicy()->ExpandNode(note, true);
    Node* made = MyPlace();
    if (made == note)
        made = note->YoungestSon();
    // A selection the command left alone (the name was refused) names no new child.
    if (made && made != youngest && made->Father() == note) {
        made->Select();
        Renamed(made);
    }
}

// Makes a sibling, finds it through the selection or as the note's next brother, names it if a
// name was given, and scrolls to it.
void HypertextView::CreateSiblingFor(Node* note, const std::string& name) {
    Hypertext* hypertext = GetHypertext();
    if (!note || !hypertext)
        return;
    // The old neighbour is the yardstick for the check below. With A followed by B, a refused
    // command leaves A or B as the candidate and both are rejected; a new C between them matches
    // neither and passes, provided it has the same father as A.
    Node* brother = note->Brother();
    hypertext->CreateSiblingFor(note, this);
    Node* made = MyPlace();
    if (!made)
        made = note->Brother();
    // Nothing was made when the selection still names the note or its old neighbour.
    if (made == note || made == brother || (made && made->Father() != note->Father()))
        made = nullptr;
    if (!made)
        return;
    if (!name.empty()) {
        made->SetName(name);
        Renamed(made);
    }
    ScrollTo(made);
}

// An empty name means the new note keeps the name it already has, and Renamed is not called.
void HypertextView::CreateSiblingFor(Node* note) { CreateSiblingFor(note, std::string()); }

void HypertextView::CreateNode(Node* container, double x, double y) {
    Hypertext* hypertext = GetHypertext();
    if (!container || !hypertext)
        return;
    // The youngest son before and after tells whether the command made a note. Renamed is called
    // only on a change, so an older child isn't reported as renamed.
    Node* youngest = container->YoungestSon();
    hypertext->CreateAt(kNoteKind, container, x, y, false, false);
    if (container->YoungestSon() != youngest)
        Renamed(container->YoungestSon());
    NewlyCreated(container->YoungestSon());
}

void HypertextView::CreateNode(Node* parent, Node* after) {
    Hypertext* hypertext = GetHypertext();
    if (!parent || !hypertext)
        return;
    hypertext->CreateAt(kNoteKind, parent, after, false, false);
    NewlyCreated(parent->YoungestSon());
}

// Puts the adornment next to the given note, under the same father. For the root or for no note it
// goes under the view's parent note without a neighbour, and if there is no such parent nothing
// happens.
void HypertextView::MakeAdornment(Node* note) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return;
    if (note && !note->IsRoot())
        hypertext->CreateAt(kAdornmentKind, note->Father(), note, false, false);
    else if (Node* parent = GetParentNode())
        hypertext->CreateAt(kAdornmentKind, parent, nullptr, false, false);
}

void HypertextView::MakeSeparator(Node* note) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return;
    // What stood where the new note goes: when it still stands there, nothing was made.
    Node* before = nullptr;
    Node* made = nullptr;
    // Both branches look at the same slot before and after the command: the note's next brother,
    // or the parent's youngest son. In the second case the current youngest son is also the
    // neighbour handed to CreateAt, so the new note is expected to take over as youngest.
    if (note && !note->IsRoot()) {
        before = note->Brother();
        hypertext->CreateAt(kNoteKind, note->Father(), note, true, true);
        made = note->Brother();
    } else if (Node* parent = GetParentNode()) {
        before = parent->YoungestSon();
        hypertext->CreateAt(kNoteKind, parent, before, true, true);
        made = parent->YoungestSon();
    }
    // Without this comparison a refused command would turn an existing neighbour into a separator.
    // If the slot held B and still holds B, B is left alone; if it was empty and is now filled,
    // the newcomer gets the flag.
    if (made && made != before)
        made->SetBoolean("IsSeparator", true);
}

// The map policy decides which of the two is made, so the same command gives an adornment in views
// that have them and a separator elsewhere.
void HypertextView::MakeAdornmentOrSeparator(Node* note) {
    if (GetMapPolicy()->HasAdornments())
        MakeAdornment(note);
    else
        MakeSeparator(note);
}

void HypertextView::NewlyCreatedNote(Node* note) {
    if (FablegroveViews* views = ViewsOf(GetHypertext()))
        views->TextSpace(note);
}

// Goes through the note's own hypertext rather than the view's, unlike NewlyCreatedNote, and opens
// no text window for a hidden note.
void HypertextView::TextWindowForNewNote(Node* note) {
    if (!note || note->IsHidden())
        return;
    if (FablegroveViews* views = ViewsOf(note->GetHypertext()))
        views->TextSpace(note);
}

// Makes a note from the tool, inside the target note or not, and passes on the stretch of text it
// was made from.
void HypertextView::NoteTool(bool inside) {
    Node* note = NodeForToolAction();
    Hypertext* hypertext = GetHypertext();
    if (!CanEdit() || !note || !hypertext)
        return;
    // A start of -1 with length 0 stands for no text anchor. It stays that way when the map pane
    // is the target, since only the text pane has a selection to anchor to.
    long start = -1;
    long length = 0;
    if (!MapPaneIsTarget())
        AnchorForToolAction(start, length);
    // The text engine counts pictures as characters; the note's text does not hold them.
    if (start > 0)
        if (const Content* content = note->GetContent())
            start -= content->CountPicturesBefore((unsigned long)start);
    if (inside)
        hypertext->MakeNoteInside(note, start, length, this);
    else
        hypertext->MakeNote(note, start, length, this);
}

// Aliases

NodeVector HypertextView::Aliasable(const NodeVector& notes) const {
    NodeVector aliasable;
    for (int i = 0; i < notes.size(); ++i) {
        Node* note = notes[i];
        if (note && !note->IsRoot() && !note->IsHidden() && note->CanBeAliased())
            aliasable.push_back(note);
    }
    return aliasable;
}

bool HypertextView::CanMakeAliases(const NodeVector& notes) const {
    return CanEdit() && !Aliasable(notes).empty();
}

// Notes that can't be aliased are dropped silently: from a selection of the root and two ordinary
// notes, the action gets just the two.
void HypertextView::MakeAliasFor(const NodeVector& notes) {
    const NodeVector aliasable = Aliasable(notes);
    if (CanEdit() && !aliasable.empty())
        PostAction(new BundleAliasAction(aliasable));
}

// Other views of a note

void HypertextView::OpenOutline(Node* note) {
    if (!note)
        return;
    if (FablegroveViews* views = ViewsOf(GetHypertext()))
        views->Outline(note->IsRoot() ? note : note->Father(), true);
    note->Select();
}

// The answer says whether a note was given, not whether an information window was opened.
bool HypertextView::GetInfoFor(Node* note) {
    if (!note)
        return false;
    if (FablegroveViews* views = ViewsOf(GetHypertext()))
        views->GetInfo(note);
    return true;
}

// Uses the selected note, or failing that the one being viewed, and passes on its original rather
// than the note itself.
void HypertextView::EasterEgg() {
    Node* note = MyPlace();
    if (!note)
        note = Viewing();
    if (!note)
        return;
    if (FablegroveViews* views = ViewsOf(GetHypertext()))
        views->IrisView(note->Original());
}

// Outline structure

void HypertextView::PromoteChildren(Node* note) {
    if (note && CanEdit() && note->HasChildren())
        PostAction(new NodePromoteAction(note));
}

// Only the next brother is asked about here: it must exist and the note must accept it as a drop.
// Later siblings are not tested before the action is posted.
void HypertextView::DemoteSiblings(Node* note) {
    if (note && CanEdit() && note->Brother() && note->AcceptsDrop(note->Brother()))
        PostAction(new NodeDemoteAction(note));
}

// Maps a menu choice to an arranging action on the view's parent note. Kinds 1 to 4 combine the
// values 0.5 and 1.0 with the flag off or on, so kind 3 is 1.0 with the flag off; 5 to 7 arrange
// by row, column and box, and 8 and 9 nudge.
void HypertextView::Cleanup(int kind) {
    Node* parent = GetParentNode();
    if (parent && parent->HasChildren() && CanEdit()) {
        // Stays empty for an unknown kind, which then posts nothing. The pointer is released only
        // in the PostAction call, so the action has one owner at a time.
        std::unique_ptr<LAction> action;
        switch (kind) {
        case 1:
            action = std::make_unique<NodeCleanupAction>(parent, 0.5, false);
            break;
        case 2:
            action = std::make_unique<NodeCleanupAction>(parent, 0.5, true);
            break;
        case 3:
            action = std::make_unique<NodeCleanupAction>(parent, 1.0, false);
            break;
        case 4:
            action = std::make_unique<NodeCleanupAction>(parent, 1.0, true);
            break;
        case 5:
            action = std::make_unique<NodeCleanupRowAction>(parent, 0.5);
            break;
        case 6:
            action = std::make_unique<NodeCleanupColumnAction>(parent, 0.5);
            break;
        case 7:
            action = std::make_unique<NodeCleanupBoxAction>(parent, 0.5);
            break;
        case 8:
            action = std::make_unique<NodeNudgeAction>(parent, 0.8);
            break;
        case 9:
            action = std::make_unique<NodeNudgeAction>(parent, 1.2);
            break;
        default:
            break;
        }
        if (action)
            PostAction(action.release());
    }
    // Runs even if no action was posted, whether because the kind is unknown or the view can't be
    // edited: the view still scrolls to the first child.
    if (parent && parent->Son())
        ScrollTo(parent->Son());
}

// Links

void HypertextView::StartNewLink() { TrackLinkTool(); }

// Checks the ends, lets the user complete the record in the link editor and then posts the action.
// The record is the caller's and is changed on the way, so after the call it holds the name that
// was used.
void HypertextView::CreateLink(LinkRecord& record) {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext || !CanEdit() || !record.mSource || !record.mDest)
        return;
    // A note links to itself only from a span of its text that is not the span linked to.
    if (record.mSource == record.mDest && (record.mSourceLength < 1 || record.mSourceStart < 0 ||
                                           record.mSourceStart == record.mDestStart))
        return;
    // Both ends must belong to the same hypertext and both must allow links.
    if (record.mSource->GetHypertext() != record.mDest->GetHypertext() ||
        !record.mSource->CanLink() || !record.mDest->CanLink())
        return;
    // The default name is placed in the record before the editor opens, so the user starts from
    // it. If the editor is cancelled nothing is posted and the default stays; if accepted, the
    // name in the record becomes the default for the next link.
    record.mName = hypertext->GetDefaultPathname();
    if (!hypertext->LinkEditor(this, record))
        return;
    hypertext->SetDefaultPathname(record.mName);
    DoCreateLink(record);
}

// Posts the link without any of CreateLink's checks, so a caller coming here directly must have a
// valid record.
void HypertextView::DoCreateLink(LinkRecord& record) { PostAction(new CreateLinkAction(record)); }

// Sound, script and file of the selected note

void HypertextView::PlaySound() {
    if (SoundPolicy* sound = SoundOf(MyPlace()))
        sound->PlaySound();
}

void HypertextView::StopSound() {
    if (SoundPolicy* sound = SoundOf(MyPlace()))
        sound->StopSound();
}

void HypertextView::SetSound(Handle data) {
    if (SoundPolicy* sound = SoundOf(MyPlace()))
        sound->SetSound(data);
}

// Playback is stopped before the sound is taken away, so the policy is not left playing data that
// has been cleared.
void HypertextView::ClearSound() {
    StopSound();
    SetSound(nullptr);
}

// The clipboard is cleared only once a sound is known to exist, so copying from a note without one
// leaves the clipboard as it was.
void HypertextView::CopySound() {
    SoundPolicy* sound = SoundOf(MyPlace());
    if (!sound || !sound->HasSound())
        return;
    Clipboard clipboard;
    clipboard.Clear();
    Handle data = sound->GetSound();
    clipboard.Add(kSoundFlavor, data);
}

void HypertextView::PasteSound() {
    // Starts as an empty handle for the clipboard to fill. A result of 0 or less means there is no
    // sound to paste, and the note keeps the one it has.
    StHandleBlock data(std::size_t(0));
    if (Clipboard().GetHandle(kSoundFlavor, data.Get()) > 0)
        SetSound(data.Get());
}

// Records between two messages: recording starts, the prompt appears, and recording stops once
// that prompt returns. The result is packed as a sound resource and given to the selected note.
void HypertextView::RecordSound() {
    if (!CanEdit())
        return;
    toolbox::SoundRecorder recorder(kRecordingBufferSize);
    // The start is checked before the prompt, so the user is never told that recording is under
    // way when no device could be opened.
    if (recorder.Start() != noErr) {
        warn("No sound input device could be opened, so nothing was recorded.");
        return;
    }
    warn("Recording a sound for the note. Click OK to stop.");
    const toolbox::SoundSamples recorded = recorder.Stop();
    const std::string sound = toolbox::MakeSoundResource(recorded);
    // An empty recording leaves the note's present sound in place instead of replacing it with
    // silence.
    if (recorded.samples.empty() || sound.empty())
        return;
    StHandleBlock data(NewHandleFrom(sound));
    SetSound(data.Get());
}

// Takes ownership of the script: it goes to the note's scripting policy, or is deleted here if
// there is no note or no policy. Callers must not use or delete it afterwards. A null script, as
// from ClearScript, is fine in both branches, since deleting null does nothing.
void HypertextView::SetScript(CAppleScript* script) {
    Node* note = MyPlace();
    ScriptingPolicy* scripting = note ? note->GetScriptingPolicy() : nullptr;
    if (scripting)
        scripting->SetScript(script);
    else
        delete script;
}

void HypertextView::PlayScript() {
    Node* note = MyPlace();
    if (ScriptingPolicy* scripting = note ? note->GetScriptingPolicy() : nullptr)
        scripting->PlayScript();
}

void HypertextView::ClearScript() { SetScript(nullptr); }

void HypertextView::LaunchFile() {
    Node* note = MyPlace();
    if (!note)
        return;
    const SFile file = note->GetFile("File");
    if (file.Exists())
        file.Launch();
}

// DoClearFile runs even with no note selected; only the removal of the attribute depends on one.
void HypertextView::ClearFile() {
    if (Node* note = MyPlace())
        note->Remove("File");
    DoClearFile();
}

// Text style and decoration of the selected notes

void HypertextView::DoBold() {
    const NodeVector notes = GetSelectedCells();
    for (int i = 0; i < notes.size(); ++i)
        notes[i]->ToggleBold();
}

void HypertextView::DoStrike() {
    const NodeVector notes = GetSelectedCells();
    for (int i = 0; i < notes.size(); ++i)
        notes[i]->ToggleStrike();
}

bool HypertextView::SelectionIsBold() const { return AllHave(GetSelectedCells(), "NameBold"); }

bool HypertextView::SelectionIsStrike() const { return AllHave(GetSelectedCells(), "NameStrike"); }

// The selection is captured once and handed to the action, and an empty one posts nothing. The
// border style and width setters below follow the same pattern.
void HypertextView::SetPatternStyle(const std::string& pattern) {
    const NodeVector notes = GetSelectedCells();
    if (!notes.empty())
        PostAction(new BundlePatternStyleAction(notes, pattern));
}

void HypertextView::SetBorderStyle(const std::string& style) {
    const NodeVector notes = GetSelectedCells();
    if (!notes.empty())
        PostAction(new BundleBorderStyleAction(notes, style));
}

void HypertextView::SetBorderWidth(int width) {
    const NodeVector notes = GetSelectedCells();
    if (!notes.empty())
        PostAction(new BundleBorderWidthAction(notes, width));
}

std::string HypertextView::PatternStyleOf(const NodeVector& notes) const {
    return notes.SharedValue("Pattern");
}

std::string HypertextView::BorderStyleOf(const NodeVector& notes) const {
    return notes.SharedValue("BorderBevel");
}

// Gives the width the notes share, or 0 when they differ: 2, 2, 2 gives 2, while 2, 2, 3 gives 0.
// A caller can't tell a mixed or empty selection from notes that all have width 0.
int HypertextView::BorderWidthOf(const NodeVector& notes) const {
    if (notes.empty())
        return 0;
    const long width = notes[0]->GetLong("Border");
    for (int i = 1; i < notes.size(); ++i)
        if (notes[i]->GetLong("Border") != width)
            return 0;
    return int(width);
}

void HypertextView::EnablePatternChoice(const std::string& name, bool& enabled, bool& usesCheck,
                                        UInt16& check) const {
    const NodeVector notes = GetSelectedCells();
    usesCheck = true;
    // Ticks the choice only if the selection's shared pattern equals it, and clears the mark
    // otherwise. The enabled flag is only ever switched on here; for an empty selection it keeps
    // the value the caller gave it.
    check = PatternStyleOf(notes) == name ? kCheckMark : 0;
    if (!notes.empty())
        enabled = true;
}

// Other answers

std::string HypertextView::LockMenuString() const {
    const NodeVector notes = GetSelectedCells();
    if (notes.empty())
        return {};
    const int unlocked = notes.Unlocked().size();
    if (unlocked == notes.size())
        return "Lock";
    if (unlocked == 0)
        return "Unlock";
    return "Change lock";
}

ArgList HypertextView::KeyAttributesFor(const Node* note) const {
    ArgList names;
    if (!note)
        return names;
    // The view's hypertext is preferred and the note's own is the fallback. With neither, every
    // name fails the lookup and the list comes out empty.
    const Hypertext* hypertext = GetHypertext() ? GetHypertext() : note->GetHypertext();
    const ArgList listed(note->GetString("KeyAttributes"), ';');
    for (int i = 0; i < listed.size(); ++i) {
        const std::string name = listed.at(i);
        const Attribute* a = hypertext ? hypertext->GetAttribute(name) : nullptr;
        // Drops names the hypertext doesn't know or holds as invalid, so a stale entry in the
        // note's list is not shown. The others keep their order.
        if (a && a->IsValid())
            names.push_back(name);
    }
    return names;
}

long HypertextView::WordCount() const {
    const Node* note = Viewing();
    // Counts the original's text, so an alias gives the count of the note it stands for; no note
    // or no content gives 0.
    const Content* content = note ? note->Original()->GetContent() : nullptr;
    return content ? content->WordCount() : 0;
}

void HypertextView::CopyMapImage() {
    Clipboard().Clear();
    MapImageToScrap();
}

// Draws the map into a one-page PDF the size of the picture bounds and puts it on the scrap. The
// scrap is cleared first, so it stays empty if the page gives no context or no data.
void HypertextView::MapImageToScrap() {
    SScrap scrap;
    scrap.Clear();
    const Rect bounds = ImageBoundsForPicture();
    const int width = bounds.right - bounds.left;
    const int height = bounds.bottom - bounds.top;
    toolbox::PDFPage page(width, height);
    CGContext* context = page.Context();
    if (!context)
        return;
    // The page's axis grows upwards; the window draws top-down.
    context->TranslateCTM(0, height);
    context->ScaleCTM(1, -1);
    // Text would come out upside down under the flipped axis, so the text matrix flips it back.
    context->SetTextMatrix(CGAffineTransform{1, 0, 0, -1, 0, 0});
    context->SetRGBStrokeColor(0, 0, 0, 1);
    context->SetLineWidth(1);
    context->StrokeRect(CGRectMake(1.5, 1.5, CGFloat(width - 3), CGFloat(height - 3)));
    {
        // The inner block ends the drawing context's life before the page is finished, so nothing
        // still refers to the page's context when Finish runs.
        QuartzDC dc(context);
        DrawIn(dc);
    }
    const std::string pdf = page.Finish();
    if (pdf.empty())
        return;
    CFStringRef type = CFStringCreateWithBytes(reinterpret_cast<const UInt8*>(kPDFType),
                                               CFIndex(std::char_traits<char>::length(kPDFType)),
                                               kCFStringEncodingUTF8);
    scrap.AddFlavor(1, type, pdf);
    // Balances the Create call above, which gives this function its own reference.
    CFRelease(type);
}
