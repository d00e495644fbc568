/*
 * Shows one note's HTML export settings beside a rendering of its page and keeps both in step with
 * the note. DoGoTo is the hub: on a change of note it writes the edited fields back, renders the
 * new page through HTML and refills the controls, while a redraw passes through it for the same
 * note. Rendering hands the view to HTMLExporter as its listener, and the pieces come back through
 * Add into the pane. Text fields are compared with what they were last filled with, so only edits
 * reach the note. Controls set by the program are wrapped in StDontListen so they do not act as
 * clicks.
 */
#include "export/windows/HTMLView.h"

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "document/StInscribeAllViews.h"
#include "export/ExportElement.h"
#include "export/ExportFolder.h"
#include "export/ExportTemplate.h"
#include "export/HTMLExporter.h"
#include "export/STemplateFile.h"
#include "export/windows/HTMLPane.h"
#include "export/windows/TemplateMenu.h"
#include "foundation/SFile.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "model/CNode.h"
#include "model/Node.h"
#include "platform/PColor.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMultiPanelView.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/StDontListen.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <sstream>

namespace {

// Holds either the name of a template note or the full path of a template file, in UTF-8;
// ChooseTemplate writes both forms.
constexpr const char* kTemplateAttribute = "HTMLExportTemplate";

// The change flags the page is rendered again for: the note's text, and its attributes.
constexpr unsigned long kTextChanged = 0x04;
constexpr unsigned long kAttributesChanged = 0x40;

// Ties a control to the note attribute it shows. UpdatePanels and RecordChanges both walk these
// tables, so a row added to one of the text tables is filled and written back without further
// code.
struct Field {
    PaneIDT id;
    const char* attribute;
};

// The text fields in the order the window writes them back: the file group, the styles and
// the net group; the paragraph fields follow the two net check boxes.
constexpr Field kFileFields[] = {
    {HTMLView::kFileName, "HTMLExportFileName"},
    {HTMLView::kExtension, "HTMLExportExtension"},
};
// The ids run on from kBoldStart in start and end pairs, 2131 to 2138, so the controls must be
// numbered in this order.
constexpr Field kStyleFields[] = {
    {HTMLView::kBoldStart, "HTMLBoldStart"},
    {HTMLView::kBoldStart + 1, "HTMLBoldEnd"},
    {HTMLView::kBoldStart + 2, "HTMLItalicStart"},
    {HTMLView::kBoldStart + 3, "HTMLItalicEnd"},
    {HTMLView::kBoldStart + 4, "HTMLUnderlineStart"},
    {HTMLView::kBoldStart + 5, "HTMLUnderlineEnd"},
    {HTMLView::kBoldStart + 6, "HTMLStrikeStart"},
    {HTMLView::kBoldStart + 7, "HTMLStrikeEnd"},
};
constexpr Field kNetFields[] = {
    {HTMLView::kURL, "URL"},
    {HTMLView::kRSSChannel, "RSSChannelTemplate"},
    {HTMLView::kRSSItem, "RSSItemTemplate"},
};
// Numbered in the same way from kFirstParagraphStart, 2121 to 2128.
constexpr Field kParagraphFields[] = {
    {HTMLView::kFirstParagraphStart, "HTMLFirstParagraphStart"},
    {HTMLView::kFirstParagraphStart + 1, "HTMLFirstParagraphEnd"},
    {HTMLView::kFirstParagraphStart + 2, "HTMLParagraphStart"},
    {HTMLView::kFirstParagraphStart + 3, "HTMLParagraphEnd"},
    {HTMLView::kFirstParagraphStart + 4, "HTMLExportBefore"},
    {HTMLView::kFirstParagraphStart + 5, "HTMLExportAfter"},
    {HTMLView::kFirstParagraphStart + 6, "HTMLIndentedParagraphStart"},
    {HTMLView::kFirstParagraphStart + 7, "HTMLIndentedParagraphEnd"},
};
// The check boxes a click writes at once; "export this note" is on when the note is not
// kept out.
constexpr Field kFileBoxes[] = {
    {HTMLView::kExportThis, "HTMLDontExport"},
    {HTMLView::kExportChildren, "HTMLExportChildren"},
    {HTMLView::kMarkupText, "HTMLMarkupText"},
    {HTMLView::kQuoteHTML, "HTMLQuoteHTML"},
};
// RecordChanges writes these, not the click handler for the file boxes. ListenToPanels names only
// kViewInBrowser, whose click calls RecordChanges; kAutoFetch is picked up whenever RecordChanges
// next runs.
constexpr Field kNetBoxes[] = {
    {HTMLView::kViewInBrowser, "ViewInBrowser"},
    {HTMLView::kAutoFetch, "AutoFetch"},
};

// Null for an id outside kFileBoxes. ListenToMessage uses the result unchecked in its four check
// box cases, so a box added there needs a row in the table too.
const Field* FileBox(PaneIDT id) {
    const auto found = std::find_if(std::begin(kFileBoxes), std::end(kFileBoxes),
                                    [id](const Field& box) { return box.id == id; });
    return found == std::end(kFileBoxes) ? nullptr : found;
}

} // namespace

HTMLView::HTMLView(const toolbox::WindowResource& r, LCommander* superCommander)
    : ExportPreview(r, superCommander) {
    mViewKind = kViewKind;
}

HTMLView::~HTMLView() = default;

void HTMLView::Register() {
    RegisterPreview(
        class_ID,
        [](const toolbox::WindowResource& r, LCommander* super) -> std::unique_ptr<LWindow> {
            return std::make_unique<HTMLView>(r, super);
        },
        kViewKind, kWindowID);
}

// The cast gives null when the window made is of another class, and ThrowIfNil_ turns that into
// the same exception as a window that was not made.
HTMLView* HTMLView::Create(Hypertext* hypertext, Node* note, LCommander* commander) {
    return ThrowIfNil_(
        dynamic_cast<HTMLView*>(ExportPreview::Make(kWindowID, hypertext, note, commander)));
}

void HTMLView::FinishCreateSelf() {
    ExportPreview::FinishCreateSelf();
    // The controls are filled before they are listened to, so their first values cannot arrive as
    // edits.
    UpdatePanels();
    ListenToPanels();
}

// Called again after each panel switch, so that the controls of the panel just shown are listened
// to as well.
void HTMLView::ListenToPanels() {
    for (const Field& box : kFileBoxes)
        ListenToControl(box.id);
    for (PaneIDT id :
         {kEditTemplate, kTemplate, kExportFolder, kExport, kPreview, kViewInBrowser, kRefresh})
        ListenToControl(id);
}

// Components are 16-bit, so 0xCCCC is 80 percent of full strength. A kind without a case of its
// own shows in black.
PColor HTMLView::ColorFor(int elementKind) {
    switch (elementKind) {
    case ExportElement::kText:
        return PColor(0x0000, 0x0000, 0xCCCC);
    case ExportElement::kChildren:
        return PColor(0x8000, 0x0000, 0x0000);
    case ExportElement::kInclusion:
        return PColor(0x3000, 0x6000, 0x9000);
    case ExportElement::kLiteral:
        return PColor(0x6000, 0x6000, 0x6000);
    default:
        return PColor(0x0000, 0x0000, 0x0000);
    }
}

std::string HTMLView::Trans(const std::string& text, char from, char to) {
    std::string copy = text;
    if (from != to)
        std::replace(copy.begin(), copy.end(), from, to);
    return copy;
}

// Line feeds become carriage returns, the paragraph break of classic Mac text, before the piece
// goes to the pane. A piece without an element is coloured as kind 0.
void HTMLView::Add(const ExportElement* element, const std::string& text) {
    if (mPane != nullptr)
        mPane->Append(Trans(text, '\n', '\r'), ColorFor(element ? element->Type() : 0));
}

void HTMLView::HTML(Node* note) {
    // A render asked for while another is running is dropped, not queued; otherwise the inner one
    // would empty the pane halfway through the outer one.
    if (mPane == nullptr || mRendering)
        return;
    if (note == nullptr) {
        mPane->Clear();
        return;
    }
    Hypertext* hypertext = GetHypertext();
    // A guard object, so the flag is cleared on every way out, including an exception the handler
    // below does not catch. A flag left on would stop all later rendering.
    const struct Rendering {
        bool& on;
        explicit Rendering(bool& flag) : on(flag) { on = true; }
        ~Rendering() { on = false; }
    } rendering(mRendering);
    // Declared after the guard, so it is destroyed first: a redraw set off by its destructor would
    // still find mRendering on.
    StInscribeAllViews inscribing(hypertext ? hypertext->GetDocument() : nullptr);
    HTMLExporter exporter(hypertext);
    mPane->Set(std::string());
    exporter.IsExporting(note);
    std::ostringstream unused; // the pane hears every piece through Add
    try {
        // Pieces that arrived before an exception stay in the pane, and the message follows them
        // in black.
        exporter.ExportOne(unused, note, this);
    } catch (const std::exception& e) {
        // A template that cannot be rendered says why, instead of ending the update.
        mPane->Append(std::string("The page cannot be made: ") + e.what(), PColor::Black());
    }
    mPane->Cleanup();
}

// The value is remembered even when the field's control does not exist. A field that already shows
// the text is not set again.
void HTMLView::Fill(PaneIDT field, const std::string& text) {
    mFilled[field] = text;
    if (auto* edit = Get<LEditText>(field); edit != nullptr && edit->GetUTF8Text() != text)
        edit->SetUTF8Text(text);
}

// True only when the note's value changed. If a field filled with "html" now reads "htm", the new
// text is remembered and written; a second call finds the two equal and writes nothing. A field
// that was never filled goes straight to DoSet.
bool HTMLView::Record(PaneIDT field, const char* attribute) {
    auto* edit = Get<LEditText>(field);
    if (edit == nullptr)
        return false;
    const std::string text = edit->GetUTF8Text();
    // A field the user left as it was filled writes nothing, even where it could not hold
    // the whole value.
    if (const auto filled = mFilled.find(field); filled != mFilled.end() && filled->second == text)
        return false;
    mFilled[field] = text;
    return DoSet(attribute, text);
}

void HTMLView::UpdatePanels() {
    Node* note = Viewing();
    // For a hidden note the controls keep what they showed.
    if (note == nullptr || note->IsHidden())
        return;
    // Without this, setting a check box here would come back as a click and write to the note
    // while it is being read.
    StDontListen quiet(this);
    for (const Field& box : kFileBoxes) {
        // The attribute says "don't export" while the box says "export", so true leaves
        // kExportThis off. ListenToMessage makes the same inversion on the way back.
        const bool value = note->GetBoolean(box.attribute);
        SetCheckbox(box.id, box.id == kExportThis ? !value : value);
    }
    for (const Field& box : kNetBoxes)
        SetCheckbox(box.id, note->GetBoolean(box.attribute));
    for (const Field& field : kFileFields)
        Fill(field.id, note->GetString(field.attribute));
    for (const Field& field : kStyleFields)
        Fill(field.id, note->GetString(field.attribute));
    for (const Field& field : kNetFields)
        Fill(field.id, note->GetString(field.attribute));
    for (const Field& field : kParagraphFields)
        Fill(field.id, note->GetString(field.attribute));
    // Both buttons write the page, so both go by the same test, which looks at the note's
    // ancestors too.
    const bool exportable = CanBeExported(note);
    EnablePane(kExport, exportable);
    EnablePane(kPreview, exportable);
    BuildTemplateMenu(note);
    ShowFolder();
}

void HTMLView::ShowFolder() {
    // The folder's name is in Mac Roman and the pane takes UTF-8, hence the conversion.
    const ExportFolder folder(GetHypertext());
    SetUTF8PaneDescriptor(kExportFolder, folder.IsValid()
                                             ? UnicodeString::UTF8FromMacRoman(folder.Name())
                                             : std::string(kChooseFolder));
}

void HTMLView::RecordChanges() {
    Node* note = Viewing();
    Hypertext* hypertext = GetHypertext();
    // The note may have left the document while the window still shows it, and is then not written
    // to.
    if (note == nullptr || hypertext == nullptr || !hypertext->HasNode(note))
        return;
    // Combined with |= and not ||, which would skip the remaining fields after the first change
    // and lose their edits.
    bool changed = false;
    for (const Field& field : kFileFields)
        changed |= Record(field.id, field.attribute);
    for (const Field& field : kStyleFields)
        changed |= Record(field.id, field.attribute);
    for (const Field& field : kNetFields)
        changed |= Record(field.id, field.attribute);
    // A box whose control is not there is passed over, so that its absence is not taken for an off
    // value.
    for (const Field& box : kNetBoxes)
        if (GetControl(box.id) != nullptr)
            changed |= DoSet(box.attribute, GetCheckbox(box.id));
    for (const Field& field : kParagraphFields)
        changed |= Record(field.id, field.attribute);
    if (changed && !mClosingWindow)
        Redraw(note);
}

// Comparing first leaves an unchanged note untouched and tells the caller whether to redraw. Pass
// a std::string as the value: a string literal would choose the bool overload, since a pointer
// converts to bool before it converts to a class.
bool HTMLView::DoSet(const std::string& name, const std::string& value) {
    Node* note = Viewing();
    if (note == nullptr || note->GetString(name) == value)
        return false;
    note->Set(name, value);
    return true;
}

bool HTMLView::DoSet(const std::string& name, bool value) {
    Node* note = Viewing();
    if (note == nullptr || note->GetBoolean(name) == value)
        return false;
    note->SetBoolean(name, value);
    return true;
}

// Climbs from the note, asking each parent below the root for HTMLExportChildren. For root, A, B,
// note it asks B and then A and returns true on reaching the root, which is not asked itself; if B
// says no, the climb ends there with false.
bool HTMLView::CanBeExported(const Node* note) const {
    if (note == nullptr)
        return false;
    bool ok = note->CanBeExported();
    for (const Node* n = note; ok;) {
        n = n->Father();
        if (n == nullptr || n->IsRoot())
            return true;
        ok = n->GetBoolean("HTMLExportChildren");
    }
    return false;
}

void HTMLView::BuildTemplateMenu(Node* note) {
    if (note == nullptr)
        return;
    StDontListen quiet(this);
    TemplateMenu menu(note, this, kTemplate, kTemplateAttribute, kChooseTemplate);
    // Kept in named variables because the menu is built from them, and the standard folder is used
    // again below to decide whether the template can be edited.
    SFile current = STemplateFile::HTMLTemplate(GetHypertext());
    menu.AddTemplateFiles(current);
    SFile standard = SFile::StandardHTMLTemplateFolder();
    menu.AddBuiltInTemplates(standard);
    menu.Finish(note->GetString(kTemplateAttribute));
    // The application's own templates are not edited from here.
    EnablePane(kEditTemplate, IsEditable(ExportTemplate::ExportTemplateFor(note), standard));
}

void HTMLView::ChooseTemplate() {
    Node* note = Viewing();
    Hypertext* hypertext = GetHypertext();
    if (note == nullptr || hypertext == nullptr)
        return;
    {
        StDontListen quiet(this);
        // Item 1 is the command that opens the file dialog; the items after it are templates.
        if (GetCurrentMenuItem(kTemplate) == 1) {
            const auto chosen = ChooseTemplateFile(ExportTemplate::ExportTemplateFor(note));
            if (!chosen) {
                BuildTemplateMenu(note); // the pop-up shows the note's template again
                return;
            }
            // FullPath gives Mac Roman and attributes hold UTF-8. The name read from the pop-up is
            // converted the other way before the file lookup below.
            note->Set(kTemplateAttribute, UnicodeString::UTF8FromMacRoman(chosen->FullPath()));
            // The first file chosen also becomes the document's template, but only while the
            // document's present one does not exist.
            Prefs* prefs = hypertext->GetPreferences();
            if (prefs != nullptr && !prefs->GetExportTemplateFile().Exists())
                prefs->SetExportTemplate(*chosen);
        } else {
            // A template note wins over a file of the same name. The note is stored by its name, a
            // file by its full path.
            const std::string choice = GetUTF8PopupButtonChoice(kTemplate);
            if (TemplateNoteExists(choice))
                note->Set(kTemplateAttribute, choice);
            else
                note->Set(kTemplateAttribute,
                          UnicodeString::UTF8FromMacRoman(
                              STemplateFile::HTMLTemplate(hypertext,
                                                          UnicodeString::MacRomanFromUTF8(choice))
                                  .FullPath()));
        }
    }
    // Done after the quiet block, once the attribute is stored, since the menu is rebuilt from the
    // attribute.
    BuildTemplateMenu(note);
    Redraw(note);
}

void HTMLView::EditTemplate() {
    if (Node* note = Viewing()) {
        const SFile file = ExportTemplate::ExportTemplateFor(note);
        if (file.IsValid() && file.Exists())
            file.Launch();
    }
}

// False when no folder was chosen, which ExportNow takes as the signal to stop.
bool HTMLView::ChooseExportFolder() {
    ExportFolder folder(GetHypertext());
    if (!folder.Choose())
        return false;
    ShowFolder();
    return true;
}

void HTMLView::ExportNow(bool view) {
    Node* note = RequireNote();
    Hypertext* hypertext = GetHypertext();
    // The fields go into the note first, so that the file shows what the window shows, even text
    // typed just before the click.
    RecordChanges();
    Inscribe();
    Redraw(note);
    StInscribeAllViews inscribing(hypertext ? hypertext->GetDocument() : nullptr);
    // The folder is asked for only when the document has no valid one; declining ends the export
    // without a message.
    if (!ExportFolder(hypertext).IsValid() && !ChooseExportFolder())
        return;
    HTMLExporter exporter(hypertext);
    if (!exporter.Prepare(false))
        return;
    exporter.IsExporting(note);
    // Whatever is thrown becomes a warning built from the exporter's error code, and nothing is
    // opened afterwards.
    try {
        exporter.ExportToFile(note, nullptr);
        exporter.Cleanup();
    } catch (...) {
        warn(HypertextDoc::ExportFailureMessage(note, exporter.GetErrorCode()));
        return;
    }
    // A skipped item does not fail the export: the user is warned, and the page is still opened if
    // that was asked for.
    if (exporter.FirstSkipped() != nullptr)
        warn(HypertextDoc::ExportFailureMessage(note, exporter.SkippedCode()));
    std::string native;
    if (view && exporter.FileFor(note, native) == noErr)
        SFile(FSSpec::FromPath(native)).Launch();
}

void HTMLView::ListenToMessage(MessageT message, void* param) {
    const Field* box = FileBox(PaneIDT(message));
    switch (message) {
    case kExportThis:
    case kExportChildren:
    case kMarkupText:
    case kQuoteHTML: {
        Node* note = RequireNote();
        {
            StDontListen quiet(this);
            const bool on = GetCheckbox(box->id);
            // Written to the note while the view is quiet; the redraw follows once the block has
            // ended.
            note->SetBoolean(box->attribute, box->id == kExportThis ? !on : on);
        }
        Redraw(note);
        return;
    }
    case kTabs:
        RequireNote();
        SwitchPanel(param);
        // RecordChanges has to come before UpdatePanels, which refills the fields from the note
        // and would overwrite edits not yet written.
        RecordChanges();
        UpdatePanels();
        ListenToPanels();
        return;
    case kExportFolder:
        RequireNote();
        ChooseExportFolder();
        return;
    case kTemplate:
        RequireNote();
        ChooseTemplate();
        return;
    case kEditTemplate:
        RequireNote();
        EditTemplate();
        return;
    case kRefresh:
        Redraw(RequireNote());
        return;
    case kExport:
        ExportNow(false);
        return;
    case kPreview:
        Preview();
        return;
    case kViewInBrowser:
        RequireNote();
        RecordChanges();
        return;
    default:
        ExportPreview::ListenToMessage(message, param);
        return;
    }
}

void HTMLView::DoGoTo(Node* note, long) {
    if (note == nullptr)
        return;
    Node* shown = ShownFor(note);
    // On a redraw the note is the same, so the fields are neither recorded nor refilled and
    // half-typed text survives.
    const bool other = shown != Viewing();
    if (other) {
        // Must come before SetParent, because RecordChanges writes to whatever Viewing returns.
        RecordChanges(); // into the note being left
        // Fetched only on arrival at a note, so redraws do not go to the network each time.
        if (auto* concrete = dynamic_cast<CNode*>(shown))
            concrete->UpdateFromNetwork(false);
    }
    SetParent(shown);
    SetWindowTitle();
    HTML(shown);
    if (other)
        UpdatePanels();
}

// Nothing is rendered once the window has begun to close.
void HTMLView::DoRedraw(const Node*) {
    if (!mClosingWindow)
        DoGoTo(Viewing(), 0);
}

// No note means any change, so the page is rendered. Otherwise only the shown note counts, and
// only for flags that meet 0x44, its text or its attributes.
bool HTMLView::IsLayoutNeeded(const Node* note, unsigned long flags) {
    if (note == nullptr)
        return true;
    return note == Viewing() && (flags & (kTextChanged | kAttributesChanged)) != 0;
}

std::string HTMLView::WindowTitle() const {
    const Node* note = Viewing();
    return "HTML: " + (note != nullptr ? note->DisplayName() : std::string());
}

void HTMLView::DoClose() {
    // Set before RecordChanges, which would otherwise redraw a window on its way out. It stays
    // set, since this close goes through.
    mClosingWindow = true;
    RecordChanges();
    ExportPreview::DoClose();
}

void HTMLView::AttemptClose() {
    mClosingWindow = true;
    RecordChanges();
    // Reset because the close may still be refused, and a window that stays open must go on
    // redrawing.
    mClosingWindow = false;
    ExportPreview::AttemptClose();
}

// Its initialiser registers the view while the program's static objects are being built, so no one
// has to call Register. Being const, the name is private to this source.
[[maybe_unused]] const bool sRegistered = (HTMLView::Register(), true);
