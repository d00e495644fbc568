/*
 * Collects the rendered notes in memory and saves them in one step at the end. An export to a file
 * runs Prepare, DoExport and Cleanup in that order: the first resets the text and the finished
 * flag, the second appends each note and sets the flag, and the third saves only if it is set. The
 * stream form of DoExport shares ChooseNodes and ExportOne but leaves the collected text and the
 * flag alone. The mode decides which notes are taken.
 */
#include "export/TextExporter.h"

#include "app/Prefs.h"
#include "export/AbstractHTMLView.h"
#include "export/ExportTemplate.h"
#include "export/STemplateFile.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "model/HTPath.h"
#include "model/Node.h"
#include "model/Path.h"
#include "platform/PDialog.h"
#include "platform/StPlacard.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LTableView.h"
#include "toolbox/framework/UNavServicesDialogs.h"
#include "toolbox/sys/SafeSave.h"

#include <sstream>

TextExporter::TextExporter(Hypertext* document) : Exporter(document) {}

TextExporter::~TextExporter() = default;

void TextExporter::SetMode(int mode, const std::string& path) {
    mMode = mode;
    mPathName = mode == 2 ? path : std::string();
}

// A template set here stays in use, because ExportOne loads the main template only while there is
// none.
void TextExporter::UseTemplate(const std::string& text) {
    mTemplate = std::make_unique<ExportTemplate>(text, this, nullptr);
    mIsMainTemplate.clear();
}

void TextExporter::InitPathList(LTableView* list) {
    if (list == nullptr)
        return;
    list->RemoveAllRows();
    PathMap paths;
    paths.FromHypertext(mDocument);
    for (const auto& [type, path] : paths)
        list->AddUTF8Row(path->Name());
    list->SelectRow(0);
}

// No selection and the untitled path both give an empty name. The cut at 255 counts bytes, not
// characters.
std::string TextExporter::SelectedPath(LTableView* list) const {
    if (list == nullptr || list->GetSelectedRow() == LTableView::kNoRow)
        return {};
    std::string name = list->GetUTF8RowText(list->GetSelectedRow()).substr(0, 255);
    return name == Path::untitled ? std::string() : name;
}

// Cancelling returns before SetMode is reached, so the earlier mode and path name stay in force.
bool TextExporter::AskOptions() {
    PDialog dialog(kOptionsDialog, LCommander::GetDefaultCommander());
    auto* list = dialog.Get<LTableView>(kPathList);
    InitPathList(list);
    const long choices[] = {kWholeDocument, kOneNote, kAlongPath};
    long chosen = kWholeDocument;
    // Makes the three checkboxes act as one choice. All are set anew on each click, so clicking
    // the chosen box again can't leave it cleared.
    auto choose = [&](long choice) {
        chosen = choice;
        for (long c : choices)
            dialog.SetCheckbox(c, c == choice);
    };
    choose(kWholeDocument);
    dialog.Show();
    for (;;) {
        const MessageT message = dialog.DoDialog();
        if (message == msg_Cancel)
            return false;
        if (message == kWholeDocument || message == kOneNote || message == kAlongPath)
            choose(message);
        if (message == msg_OK)
            break;
    }
    if (chosen == kAlongPath)
        SetMode(2, SelectedPath(list));
    else
        SetMode(chosen == kWholeDocument ? 0 : 1, std::string());
    return true;
}

bool TextExporter::AskExportAs(std::string& path) {
    bool replacing = false;
    return UNavServicesDialogs::AskSaveFile("export file", FourCC("TEXT"), path, replacing);
}

bool TextExporter::Prepare(bool) {
    // The chosen file stays as it is until the export has finished.
    mText.clear();
    // Reset before the dialog, so that after a cancelled dialog or an interrupted export Cleanup
    // does not save under an earlier export's flag.
    mFinished = false;
    return AskExportAs(mDestination);
}

// Goes by the text template path in the preferences, not by an attribute of the note, and does not
// test whether the note found is a template.
Node* TextExporter::ExportTemplateInNote(const Node* note) const {
    if (note == nullptr)
        return nullptr;
    const Prefs* preferences = note->GetPreferences();
    const std::string path = preferences ? preferences->GetExportTextTemplateFilePath() : "";
    if (path.empty())
        return nullptr;
    return DesignatedNote(path, note);
}

std::unique_ptr<ExportTemplate> TextExporter::LoadTemplateFromFile() {
    return TemplateFromFile(STemplateFile::TextTemplate(mDocument), ":text templates:item.html");
}

std::unique_ptr<ExportTemplate> TextExporter::ExportTemplateFor(const Node* note) const {
    return NoteTemplate(note, "TextExportTemplate", &ExportTemplate::TextExportTemplateFor);
}

// Adds the note itself first, then everything inside it; a null note stands for the root.
void TextExporter::AddDescendants(NodeVector& result, Node* note) {
    Node* top = note ? note : mDocument->Root();
    // Outline order without recursion.
    std::vector<Node*> pending{top};
    std::vector<Node*> children;
    while (!pending.empty()) {
        Node* n = pending.back();
        pending.pop_back();
        result.Add(n);
        children.clear();
        for (Node* c = n->Son(); c != nullptr; c = c->Brother())
            children.push_back(c);
        // Children are pushed in reverse so that the first is popped first. For a root holding A
        // and B, with A1 inside A, the stack becomes B, A; A is taken and A1 pushed, giving root,
        // A, A1, B.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
}

// The first path with the name is used; an unknown name adds nothing, and the export is then
// empty.
void TextExporter::AddPath(NodeVector& result, const std::string& name) {
    PathMap paths;
    paths.FromHypertext(mDocument);
    for (const auto& [type, path] : paths)
        if (path->Name() == name) {
            path->NodesOnPath(mDocument, result);
            return;
        }
}

NodeVector TextExporter::ChooseNodes(Node* note) {
    NodeVector result;
    switch (mMode) {
    case 0:
        AddDescendants(result, mDocument->Root());
        break;
    case 1:
        // The test is needed because AddDescendants takes null for the root: without it, exporting
        // one note with none given would export the whole document.
        if (note != nullptr)
            AddDescendants(result, note);
        break;
    case 2:
        AddPath(result, mPathName);
        break;
    case 3:
        if (SelectionPolicy* selection = mDocument->Selection())
            result = selection->GetSelectedCells();
        break;
    default:
        break;
    }
    return result;
}

// Separators are left out only when untitled; one with a title is rendered like a note.
void TextExporter::ExportOne(std::ostream& out, const Node* note, AbstractHTMLView* view) {
    if (note == nullptr || note->IsAdornment() || (note->IsSeparator() && note->IsUntitled()))
        return;
    // The main template is loaded when the first note needs it, and tried again for the next note
    // if there is still none.
    if (!mTemplate)
        LoadTemplate();
    std::unique_ptr<ExportTemplate> own = ExportTemplateFor(note);
    if (own && own->IsValid()) {
        // Must come before Export, since the entity filters ask the template about this while it
        // renders.
        own->UseEntities(false);
        own->Export(out, note, note, view);
    } else if (mTemplate) {
        mTemplate->UseEntities(false);
        mTemplate->Export(out, note, note, view);
    }
}

void TextExporter::ExportToFile(const Node* note, StPlacard*) {
    if (note == nullptr || note == mDocument->Root())
        return;
    // Rendering goes to a separate stream, so a note that throws halfway leaves no partial text in
    // mText.
    std::ostringstream rendered;
    ExportOne(rendered, note, nullptr);
    mText += rendered.str();
}

// The first note passed here matters in mode 1 only; the other modes ignore it.
void TextExporter::DoExport() { DoExport(mDocument->FirstNode()); }

void TextExporter::DoExport(Node* note) {
    const NodeVector notes = ChooseNodes(note);
    StPlacard placard("Exporting...");
    placard.SetRange(0, SInt32(notes.size()));
    for (Node* n : notes) {
        IsExporting(n);
        ExportToFile(n, nullptr);
        placard.Bump();
    }
    IsExporting(nullptr);
    // Set only after the last note: an exception on the way leaves it false, and Cleanup then
    // writes nothing.
    mFinished = true;
}

void TextExporter::DoExport(std::ostream& out, Node* note, AbstractHTMLView* view) {
    for (Node* n : ChooseNodes(note)) {
        // The root is no note of the text, as in the file.
        if (n == mDocument->Root())
            continue;
        IsExporting(n);
        // The view learns of the note before any of its text is written.
        if (view != nullptr)
            view->Exporting(n);
        ExportOne(out, n, view);
    }
    IsExporting(nullptr);
}

// A failed save throws, with the code still kept in mErrorCode.
void TextExporter::Cleanup() {
    if (!mFinished || mDestination.empty())
        return;
    mErrorCode = toolbox::SafeSave::Save(mDestination, mText);
    if (mErrorCode != noErr)
        Throw_(mErrorCode);
}
