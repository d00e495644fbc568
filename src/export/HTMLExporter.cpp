/*
 * Walks runs of sibling notes and writes a page for those it can export, taking names from
 * ExportFileManager and path checks and file writes from the base class. Prepare has to succeed
 * first, since it sets the export folder. ExportChildren then makes folders and visits notes,
 * ExportToFile renders through ExportOne and decides whether to write, and Cleanup flushes. The
 * note set by IsExporting is state the rendering shares, so code that changes it puts the previous
 * one back. A name that would leave the export folder is noted with Skipped and the walk goes on;
 * other write errors end the export through Stop.
 */
#include "export/HTMLExporter.h"

#include "export/AbstractHTMLView.h"
#include "export/ExportFileManager.h"
#include "export/ExportFolder.h"
#include "export/ExportTemplate.h"
#include "hypertext/Hypertext.h"
#include "model/CNode.h"
#include "platform/Shell.h"
#include "platform/StPlacard.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/SafeSave.h"

#include <sstream>

HTMLExporter::HTMLExporter(Hypertext* document) : Exporter(document), mHypertext(document) {}

// Defined here because the header only declares ExportFileManager, and the unique_ptr needs the
// complete type to delete it.
HTMLExporter::~HTMLExporter() = default;

ExportFileManager* HTMLExporter::GetFileManager() const {
    // Made on first use and kept for the exporter's life; callers get a borrowed pointer.
    if (!mFileManager)
        mFileManager = std::make_unique<ExportFileManager>(mHypertext);
    return mFileManager.get();
}

std::string HTMLExporter::RelativeURL(const Node* from, const Node* to) const {
    ExportFileManager* manager = GetFileManager();
    return manager->RelativeURL(from, to, manager->GetHTMLExtension(from));
}

std::string HTMLExporter::FileNameFor(const Node* note) const {
    return GetFileManager()->FileNameFor(note);
}

std::string HTMLExporter::PathName(const Node* note) const {
    return GetFileManager()->PathName(note);
}

std::string HTMLExporter::NameOfFile(const Node* note) const {
    return GetFileManager()->NameOfFile(note);
}

std::string HTMLExporter::AuxFileName(const Node* note) const {
    return GetFileManager()->AuxFileName(note);
}

std::string HTMLExporter::ImageLocalFileName(const Node* note, int index) const {
    return GetFileManager()->ImageLocalFileName(note, index);
}

std::string HTMLExporter::ImageFileName(const Node* note, int index) const {
    ExportFileManager* manager = GetFileManager();
    std::string name = ExportFileManager::URLEncoded(manager->ImageFileName(note, index));
    const Node* page = Exporting();
    // An image in the page's own folder needs only its encoded name. Otherwise the last part of
    // the URL is replaced by the name: "../b/note.html" and "pic.png" give "../b/pic.png". A URL
    // without a slash leaves the bare name.
    if (note != nullptr && page != nullptr && note->Father() != page->Father()) {
        // From the page being written to the folder of the image's note.
        const std::string url = manager->RelativeURL(note, page, manager->GetHTMLExtension(note));
        const std::size_t slash = url.rfind('/');
        if (slash != std::string::npos)
            name = url.substr(0, slash + 1) + name;
    }
    return name;
}

bool HTMLExporter::Prepare(bool ask) {
    ExportFolder folder(mHypertext);
    // An invalid folder brings up the choice even when ask is false. Returning here leaves the
    // export folder set earlier as it was.
    if ((!folder.IsValid() || ask) && !folder.Choose())
        return false;
    SetExportFolder(folder.Get());
    // A folder that went away, or was never one, ends the export before its first page.
    if (!folder.IsValid())
        Stop(nullptr, folder.Get().Exists() ? dupFNErr : fnfErr);
    return mErrorCode == 0;
}

void HTMLExporter::Cleanup() {
    // Pages are not flushed one by one; the whole export goes to disk here, once.
    if (mExportFolder.IsValid())
        toolbox::SafeSave::FlushVolume(mExportFolder.GetSpecifier().Path());
}

OSErr HTMLExporter::FileFor(const Node* note, std::string& native) const {
    return NativePathOf(GetFileManager()->LocalFileName(note), native);
}

void HTMLExporter::ExportChildren(const Node* first, StPlacard* placard) {
    // Sibling runs are walked with a stack of their own: a document may be far deeper than
    // the call stack.
    struct Run {
        const Node* next;
        // The note to make current again once the run is used up.
        const Node* restore;
    };
    std::vector<Run> runs;
    auto open = [&](const Node* run) {
        const Node* parent = run ? run->Father() : nullptr;
        if (run == nullptr)
            return;
        if (parent != nullptr && CanExportChildren(parent)) {
            const std::string folder = GetFileManager()->LocalFolderName(parent);
            const OSErr err = MakePathTo(folder);
            if (err == bdNamErr)
                Skipped(parent, err); // the folder would lie outside: its pages are refused
            else if (err != noErr)
                Stop(parent, err);
        }
        runs.push_back({run, Exporting()});
    };
    open(first);
    while (!runs.empty()) {
        Run& run = runs.back();
        const Node* m = run.next;
        // After a cancel this branch pops the remaining runs one by one, so the current note ends
        // as it was before the first run was opened.
        if (m == nullptr || mCancel) {
            IsExporting(run.restore);
            runs.pop_back();
            continue;
        }
        // Advanced before open can push another run: growing the vector invalidates the reference,
        // so run must not be used after that call.
        run.next = m->Brother();
        if (placard)
            placard->Bump();
        if (PressingCmdPeriod()) {
            mCancel = true;
            continue;
        }
        const Node* previous = IsExporting(m);
        if (CanExport(m))
            ExportToFile(m, placard);
        IsExporting(previous);
        // Tested apart from CanExport, so the children of a note that got no page of its own can
        // still be exported.
        if (CanExportChildren(m) && m->Son() != nullptr)
            open(m->Son());
    }
}

std::unique_ptr<ExportTemplate> HTMLExporter::ExportTemplateFor(const Node* note) const {
    return NoteTemplate(note, "HTMLExportTemplate", &ExportTemplate::ExportTemplateFor);
}

void HTMLExporter::ExportOne(std::ostream& out, const Node* note, AbstractHTMLView* view) {
    if (note == nullptr)
        return;
    if (auto* concrete = dynamic_cast<CNode*>(const_cast<Node*>(note)))
        concrete->UpdateFromNetwork(false);
    // Tests less than CanExport does: a note that is exportable but kept out of the export can
    // still be rendered here, as for a preview.
    if (!note->IsExportable())
        return;
    if (view != nullptr)
        view->Exporting(note);
    if (!mTemplate)
        LoadTemplate();
    std::unique_ptr<ExportTemplate> own = ExportTemplateFor(note);
    // An own template that is not valid falls back to the main one; with neither, nothing is
    // written to out.
    if (own && own->IsValid())
        own->Export(out, note, note, view);
    else if (mTemplate)
        mTemplate->Export(out, note, note, view);
}

int HTMLExporter::DoShell(const std::string& command, std::string& page) const {
    if (command.empty())
        return 0;
    std::ostringstream output;
    Shell shell;
    const int result = shell.Run(command, page, output);
    // The output replaces the page whatever the result is, so a caller that needs the rendered
    // text afterwards must keep a copy.
    page = output.str();
    return result;
}

void HTMLExporter::ExportToFile(const Node* note, StPlacard* placard) {
    if (note == nullptr || !CanExport(note))
        return;
    if (placard != nullptr) {
        const Node* top = note;
        // Climbs to the ancestor directly below the root. For C inside B inside A, with A at the
        // top level, the subtitle reads "A ... C".
        while (top->Father() != nullptr && top->Father() != mHypertext->Root())
            top = top->Father();
        placard->Subtitle(top == note ? note->Name() : top->Name() + " ... " + note->Name());
        if (note->Father() == mHypertext->Root())
            placard->Update();
    }
    std::ostringstream rendered;
    const Node* previous = IsExporting(note);
    ExportOne(rendered, note, nullptr);
    IsExporting(previous);

    const std::string name = GetFileManager()->LocalFileName(note);
    const std::string command = note->GetString("HTMLExportCommand");
    std::string page = rendered.str();
    if (name.empty())
        return;
    std::string native;
    // Checked before the command is run, so a note whose page would be refused does not start one.
    if (const OSErr refused = NativePathOf(name, native); refused == bdNamErr) {
        Skipped(note, refused);
        return;
    }
    // An unchanged page keeps its file, and with it its date.
    const bool changed = !command.empty() || !FileContains(name, page);
    // An empty page creates no file, but it does empty an existing one that holds text. With a
    // command the final content is not known yet, so the page goes on to be written.
    if (!changed || (page.empty() && command.empty() && !FileExists(name)))
        return;
    if (!command.empty()) {
        if (mHypertext->MayRunCommands())
            mErrorCode = SInt16(DoShell(command, page));
        else
            mCommandsRefused = true; // the page is written as the template made it
    }
    const OSErr err = WriteExportFile(name, page);
    if (err == noErr)
        return;
    if (err == bdNamErr) {
        Skipped(note, err); // it would lie outside the export folder
        return;
    }
    Stop(note, err);
}
