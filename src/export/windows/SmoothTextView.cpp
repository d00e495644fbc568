/*
 * Renders a note, a path, the selection or the whole document through TextExporter and shows the
 * result as plain black text. SetMode turns the scope buttons into the exporter's mode, and both
 * the pane and the exported file go through it, so they cover the same notes. Navigation and
 * redraws meet in DoGoTo, which renders first and then refreshes the controls. Each rendering
 * leaves its nodes in mRenderedSet, which IsLayoutNeeded consults to tell whether a text change
 * concerns this window.
 */
#include "export/windows/SmoothTextView.h"

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "export/ExportTemplate.h"
#include "export/STemplateFile.h"
#include "export/TextExporter.h"
#include "export/windows/HTMLPane.h"
#include "export/windows/TemplateMenu.h"
#include "foundation/Change.h"
#include "foundation/SFile.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "model/CNode.h"
#include "model/Node.h"
#include "model/Path.h"
#include "platform/PColor.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPopupButton.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/sys/UTF8Characters.h"
#include "views/StDontListen.h"

#include <exception>
#include <sstream>

namespace {

constexpr const char* kTemplateAttribute = "TextExportTemplate";

// The change flags that may change the rendering: the structure below the note, a note's
// text, the selection.
constexpr unsigned long kStructureChanged = Node::kChangeChildren;
constexpr unsigned long kTextChanged = Node::kChangeText;
constexpr unsigned long kSelectionChanged = Node::kChangeSelection;

} // namespace

SmoothTextView::SmoothTextView(const toolbox::WindowResource& r, LCommander* superCommander)
    : ExportPreview(r, superCommander) {
    mViewKind = kViewKind;
}

SmoothTextView::~SmoothTextView() = default;

void SmoothTextView::Register() {
    RegisterPreview(
        class_ID,
        [](const toolbox::WindowResource& r, LCommander* super) -> std::unique_ptr<LWindow> {
            return std::make_unique<SmoothTextView>(r, super);
        },
        kViewKind, kWindowID);
}

SmoothTextView* SmoothTextView::Create(Hypertext* hypertext, Node* note, LCommander* commander) {
    return ThrowIfNil_(
        dynamic_cast<SmoothTextView*>(ExportPreview::Make(kWindowID, hypertext, note, commander)));
}

void SmoothTextView::FinishCreateSelf() {
    ExportPreview::FinishCreateSelf();
    // Makes the text pane the one that takes the keys when the window becomes active.
    LatentSub(kSourcePane);
    ListenToPanels();
}

void SmoothTextView::ListenToPanels() {
    for (PaneIDT id : {kWholeDocument, kThisNote, kAlongPath, kSelectedNotes, kPathMenu, kTemplate,
                       kEditTemplate, kExport})
        ListenToControl(id);
}

// Counted in characters, not bytes, so an accented letter counts once. A name exactly at the limit
// is still shown, as in "Draft and contents".
std::string SmoothTextView::ScopeTitle(const std::string& name) {
    const std::string shown =
        toolbox::CountUTF8Characters(name) > kLongestTitleName ? "Selected note" : name;
    return shown + " and contents";
}

void SmoothTextView::Add(const ExportElement*, const std::string& text) {
    if (mPane != nullptr)
        mPane->Append(text, PColor::Black());
}

void SmoothTextView::Exporting(const Node* note) {
    if (mPane != nullptr && note != nullptr)
        mStarts[note] = mPane->GetTextLength();
}

void SmoothTextView::UpdatePanels() {
    Node* note = Viewing();
    if (note == nullptr || note->IsHidden())
        return;
    // Called outside the block below, since it silences the controls for itself.
    UpdatePathMenu();
    {
        StDontListen quiet(this);
        SetUTF8PaneDescriptor(kThisNote, ScopeTitle(note->Name()));
    }
    BuildTemplateMenu(note);
}

void SmoothTextView::UpdatePathMenu() {
    auto* popup = GetPopupButton(kPathMenu);
    if (popup == nullptr)
        return;
    // Emptying and refilling the menu would otherwise arrive as choices of a path and start
    // another rendering.
    StDontListen quiet(this);
    // Remembered by name, not by position, because paths added or removed since the last build
    // shift the items.
    const std::string before = GetUTF8PopupButtonChoice(kPathMenu);
    PathMap paths;
    paths.FromHypertext(GetHypertext());
    popup->DeleteAllMenuItems();
    for (const auto& [type, path] : paths)
        popup->AppendUTF8Menu(path->Name());
    // The control's maximum has to follow the item count, or the items past the old maximum could
    // not be selected.
    popup->SetMaxValue(popup->GetMenuItemCount());
    if (!before.empty())
        SelectUTF8PopupButtonChoice(kPathMenu, before);
}

// The modes are 0 for the whole document, 1 for this note, 2 along a path and 3 for the selected
// notes. With no button on, the mode is 0 and the path empty. The path menu is enabled only for
// mode 2.
void SmoothTextView::SetMode(TextExporter& exporter) {
    StDontListen quiet(this);
    int mode = 0;
    std::string path;
    if (GetCheckbox(kWholeDocument) || GetCheckbox(kThisNote) || GetCheckbox(kSelectedNotes)) {
        EnablePane(kPathMenu, false);
        mode = GetCheckbox(kWholeDocument) ? 0 : GetCheckbox(kThisNote) ? 1 : 3;
    } else if (GetCheckbox(kAlongPath)) {
        EnablePane(kPathMenu, true);
        // The menu is brought up to date before the choice is read, so a new or renamed path is
        // taken from the current list.
        UpdatePathMenu();
        mode = 2;
        path = GetUTF8PopupButtonChoice(kPathMenu);
    }
    exporter.SetMode(mode, path);
}

void SmoothTextView::Text(Node* note) {
    if (mPane == nullptr)
        return;
    mPane->Clear();
    // The recorded starts are offsets into the text just cleared, so they go with it.
    mStarts.clear();
    if (note == nullptr)
        return;
    if (auto* concrete = dynamic_cast<CNode*>(note))
        concrete->UpdateFromNetwork(false);
    TextExporter exporter(GetHypertext());
    // Must come before ChooseNodes, whose answer depends on the mode.
    SetMode(exporter);
    // Rebuilt on each rendering, so that IsLayoutNeeded judges by the nodes chosen for the text
    // now shown.
    mRenderedSet.clear();
    for (const Node* rendered : exporter.ChooseNodes(note))
        mRenderedSet.insert(rendered);
    std::ostringstream out;
    try {
        // The output is gathered in a stream and appended in one piece, unlike the HTML view,
        // which takes it piece by piece.
        exporter.DoExport(out, note, nullptr);
        mPane->Append(out.str(), PColor::Black());
    } catch (const std::exception& e) {
        // What was written before the failure is shown first, with the reason after it.
        mPane->Append(out.str(), PColor::Black());
        mPane->Append(std::string("The text cannot be made: ") + e.what(), PColor::Black());
    }
    mPane->Cleanup();
}

void SmoothTextView::ExportToFile() {
    Node* note = RequireNote();
    TextExporter exporter(GetHypertext());
    // Read from the controls again, so the file gets the scope chosen at this moment.
    SetMode(exporter);
    if (!exporter.Prepare(true))
        return;
    try {
        exporter.DoExport(note);
        exporter.Cleanup();
    } catch (...) {
        // Names the place where the exporter stopped, which in a long export need not be the note
        // shown.
        warn(HypertextDoc::ExportFailureMessage(exporter.FailedAt(), exporter.GetErrorCode()));
    }
}

void SmoothTextView::BuildTemplateMenu(Node* note) {
    if (note == nullptr)
        return;
    StDontListen quiet(this);
    TemplateMenu menu(note, this, kTemplate, kTemplateAttribute, kChooseTemplate);
    SFile current = STemplateFile::TextTemplate(GetHypertext());
    menu.AddTemplateFiles(current);
    SFile standard = SFile::StandardTextTemplateFolder();
    menu.AddBuiltInTemplates(standard);
    menu.FinishText(note->GetString(kTemplateAttribute));
    // Built-in templates are recognised by the standard folder, and for them the edit button is
    // off.
    EnablePane(kEditTemplate, IsEditable(ExportTemplate::TextExportTemplateFor(note), standard));
}

void SmoothTextView::ChooseTemplate() {
    Node* note = Viewing();
    Hypertext* hypertext = GetHypertext();
    Prefs* prefs = hypertext != nullptr ? hypertext->GetPreferences() : nullptr;
    // Both branches below write to the preferences, so nothing is done without them.
    if (note == nullptr || prefs == nullptr)
        return;
    {
        StDontListen quiet(this);
        // Item 1 opens the file dialog. A declined dialog rebuilds the menu, so that the pop-up no
        // longer shows the command.
        if (GetCurrentMenuItem(kTemplate) == 1) {
            const auto chosen = ChooseTemplateFile(ExportTemplate::TextExportTemplateFor(note));
            if (!chosen) {
                BuildTemplateMenu(note);
                return;
            }
            // A file chosen from the dialog goes to the note and to the document alike. The note's
            // attribute takes the path in UTF-8, the preferences take it as FullPath gives it.
            note->Set(kTemplateAttribute, UnicodeString::UTF8FromMacRoman(chosen->FullPath()));
            prefs->SetExportTextTemplate(chosen->FullPath());
        } else {
            // The document's template changes; the note keeps its own.
            const std::string choice = GetUTF8PopupButtonChoice(kTemplate);
            // A template note is stored by name and wins over a file of the same name; otherwise
            // the name is converted to Mac Roman, looked up and stored as a full path.
            prefs->SetExportTextTemplate(
                TemplateNoteExists(choice) ? choice
                                           : STemplateFile::TextTemplate(
                                                 hypertext, UnicodeString::MacRomanFromUTF8(choice))
                                                 .FullPath());
        }
    }
    BuildTemplateMenu(note);
    // After the quiet block, with the new template already stored, so the rendering uses it.
    RefreshLayout(note);
}

void SmoothTextView::EditTemplate() {
    if (Node* note = Viewing()) {
        const SFile file = ExportTemplate::TextExportTemplateFor(note);
        if (file.IsValid() && file.Exists())
            file.Launch();
    }
}

void SmoothTextView::ListenToMessage(MessageT message, void* param) {
    switch (message) {
    case kTabs:
        RequireNote();
        SwitchPanel(param);
        RecordChanges();
        // Refills the controls after the switch, and ListenToPanels then takes in those of the
        // panel now showing.
        UpdatePanels();
        ListenToPanels();
        return;
    case kWholeDocument:
    case kThisNote:
    case kAlongPath:
    case kSelectedNotes:
        // A button going off can send its message too. Only the one that is now on renders, so a
        // change of scope costs one rendering.
        if (Node* note = RequireNote(); GetCheckbox(PaneIDT(message)))
            RefreshLayout(note);
        return;
    case kPathMenu:
        // The chosen path matters only in the along-path scope; in the others the text would come
        // out the same.
        if (Node* note = RequireNote(); GetCheckbox(kAlongPath))
            RefreshLayout(note);
        return;
    case kTemplate:
        RequireNote();
        ChooseTemplate();
        return;
    case kEditTemplate:
        RequireNote();
        EditTemplate();
        return;
    case kExport:
        ExportToFile();
        return;
    default:
        ExportPreview::ListenToMessage(message, param);
        return;
    }
}

void SmoothTextView::DoGoTo(Node* note, long) {
    if (note == nullptr)
        return;
    Node* shown = ShownFor(note);
    StChanges batch(shown);
    SetParent(shown);
    SetWindowTitle();
    // Rendered before UpdatePanels. Text reads the scope buttons, which UpdatePanels retitles but
    // does not switch.
    Text(shown);
    UpdatePanels();
}

void SmoothTextView::DoRedraw(const Node*) { DoGoTo(Viewing(), 0); }

void SmoothTextView::DoSelect(Node*, bool) {
    if (Hypertext* hypertext = GetHypertext())
        hypertext->AddView(this);
}

bool SmoothTextView::IsLayoutNeeded(const Node* note, unsigned long flags) {
    if (note == nullptr)
        return true;
    // A text change is settled by whether the note is part of the last rendering, whatever the
    // scope; the tests below are not reached for it.
    if (flags & kTextChanged)
        return mRenderedSet.contains(note);
    // In the selected-notes scope a selection change on any note alters what is rendered, so the
    // note itself is not compared.
    if (GetCheckbox(kSelectedNotes) && (flags & kSelectionChanged))
        return true;
    // A change of children counts only when it is reported for the shown note and that note's
    // contents are the scope.
    return note == Viewing() && GetCheckbox(kThisNote) && (flags & kStructureChanged);
}

std::string SmoothTextView::WindowTitle() const {
    const Node* note = Viewing();
    return "Text: " + (note != nullptr ? note->DisplayName() : std::string());
}

// An empty name, as without preferences, makes the pane fall back to the system font.
std::string SmoothTextView::ViewFont() const {
    const Prefs* prefs = GetPreferences();
    return prefs != nullptr ? prefs->mTextExportViewFont : std::string();
}

// The fallback of 12 matches the size the pane uses when it has no viewer.
int SmoothTextView::ViewFontSize() const {
    const Prefs* prefs = GetPreferences();
    return prefs != nullptr ? prefs->GetTextExportViewFontSize() : 12;
}

// Registers the window class and view kind during static initialisation, without a call from
// elsewhere.
[[maybe_unused]] const bool sRegistered = (SmoothTextView::Register(), true);
