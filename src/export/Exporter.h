#pragma once
// The export driver of a document: it asks for its options, loads the document's template,
// prepares the destination, walks the notes in outline order under a progress placard that
// Command-period cancels, has each exportable note written and cleans up. It knows the note
// being exported, the folder pages go into and the root path of the current page, answers
// the file-name and link questions of the templates it renders with, and owns the file
// operations every export shares. HTML and text exports fill in its operations.

#include "export/ExportPath.h"
#include "foundation/SFile.h"
#include "toolbox/framework/MacTypes.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_set>

class ExportElement;
class ExportTemplate;
class Hypertext;
class Node;
class StPlacard;

class Exporter {
public:
    explicit Exporter(Hypertext* document);
    Exporter(const Exporter&) = delete;
    Exporter& operator=(const Exporter&) = delete;
    virtual ~Exporter();

    // Runs the export, asking for its options and folder first when `ask`; throws on a
    // file error that ends it.
    virtual void Export(bool ask);
    // The document preference "ExportURL", ending in "/" when it is not empty.
    virtual std::string Host() const;
    virtual bool HasChildLinks() const { return true; }
    virtual bool HasTextLinks() const { return true; }
    virtual bool HasLinkNames() const { return true; }
    virtual bool HasBasicLinks() const { return true; }
    // Makes the page file of a relative name and opens it for writing, emptied.
    virtual OSErr OpenFileFor(const std::string& name, SFile& file) const;
    // Makes a file of a relative name in the export folder, with the folders leading to it;
    // a name that would leave the folder is refused with bdNamErr.
    virtual OSErr MakeFile(const std::string& name, unsigned long creator, unsigned long type,
                           SFile& file) const;
    virtual OSType ImageFileType(const Node* note, int index) const;
    virtual void LoadTemplate();
    virtual std::string RelativeURL(const Node* from, const Node* to) const;
    virtual std::string FileNameFor(const Node* note) const;
    virtual std::string NameOfFile(const Node* note) const;
    // The path of the note's page inside the export folder, "/" between its names, which
    // stand as they are (FileNameFor is the same path as a URL).
    virtual std::string PathName(const Node* note) const;
    virtual std::string AuxFileName(const Node* note) const;
    virtual std::string ImageFileName(const Node* note, int index) const;
    virtual std::string ImageLocalFileName(const Node* note, int index) const;
    virtual bool UseHTML() const { return false; }
    virtual bool Prepare(bool ask);
    virtual const Node* Exporting() const { return mExporting; }
    // Sets the note being exported, forgets the previous page's root path, and answers the
    // note exported before.
    virtual const Node* IsExporting(const Node* note);
    // Whether the file of the relative name holds the content, white space aside.
    virtual bool FileContains(const std::string& name, const std::string& content) const;
    virtual bool FileExists(const std::string& name) const;
    // The export folder with the relative name; the null file for a name that would leave it.
    virtual SFile ExportFile(const std::string& name) const;
    // Exportable, and not kept out of the export.
    virtual bool CanExport(const Node* note) const;
    virtual SInt16 GetErrorCode() const { return mErrorCode; }
    virtual Hypertext* GetHypertext() const { return mDocument; }
    virtual SFile GetExportFolder() const { return mExportFolder; }
    virtual void SetExportFolder(const SFile& folder);
    virtual std::string RootPath() const { return mRootPath; }
    virtual void RootPath(const std::string& path) const;
    virtual bool HasRootPath() const { return mHasRootPath; }
    // Command and period held down together.
    virtual bool PressingCmdPeriod() const;
    // The template note the note's "HTMLExportTemplate" designates, or none.
    virtual Node* ExportTemplateInNote(const Node* note) const;
    virtual bool AskOptions() { return true; }
    // A note with children that is the root or exports its children.
    virtual bool CanExportChildren(const Node* note) const;
    // Walks the sibling run that starts at the note.
    virtual void DoExport(Node* first);
    virtual void DoExport();
    virtual void ExportToFile(const Node*, StPlacard*) {}
    virtual void ExportChildren(const Node*, StPlacard*) {}
    virtual void Cleanup() {}
    // Makes the folders of a relative name inside the export folder, outer first.
    virtual OSErr MakePathTo(const std::string& name) const;
    // The pages an export of the sibling run that starts at the note writes.
    virtual int CountExportedNotes(const Node* first) const;
    // Equal, or different only where both texts hold white space.
    virtual bool _compare(const std::string& old, const std::string& now) const;
    virtual std::unique_ptr<ExportTemplate> LoadTemplateFromFile();

    // The native path of a relative name inside the export folder, through the one check
    // every file of the export passes; bdNamErr for a name that would leave the folder.
    OSErr NativePathOf(const std::string& name, std::string& native) const;
    // Writes the bytes whole into the file of the relative name, making its folders: the
    // file holds its old contents or the new ones, never part. Not flushed: Finish does that
    // once for the whole export.
    OSErr WriteExportFile(const std::string& name, const std::string& bytes) const;

    // The parsed tree of a template file, parsed once for the exporter's life.
    std::shared_ptr<ExportElement> ParsedTemplate(const std::string& path,
                                                  const std::string& text) const;
    std::shared_ptr<ExportElement> CachedTemplate(const std::string& path) const;

    // The note a designator names from the note, as HTPath resolves it (without the
    // exportable-only rule); a plain name that no note of the document bears is answered at
    // once, without a walk through the document for each note exported.
    Node* DesignatedNote(const std::string& designator, const Node* from) const;

    // The template file a name designates, looked up once for the exporter's life: the
    // template folders do not change while an export runs.
    using TemplateLookUp = SFile (*)(const std::string& name, Hypertext* document);
    SFile TemplateFile(const std::string& name, TemplateLookUp lookUp) const;

    // Ends the export: the page or folder of the note (none for the export folder) could not
    // be made, for the reason the code gives.
    [[noreturn]] void Stop(const Node* note, OSErr code) const;
    // The note whose page or folder ended the export, else the note being exported.
    const Node* FailedAt() const { return mStopped ? mFailedAt : Exporting(); }

    // The first page the export had to leave out, with its result code.
    const Node* FirstSkipped() const { return mSkipped; }
    SInt16 SkippedCode() const { return mSkippedCode; }
    // Whether a note's shell command was left unrun because the document may not run them.
    bool CommandsRefused() const { return mCommandsRefused; }
    bool Cancelled() const { return mCancel; }

protected:
    // A template read from the file, else from the fallback path beside the document.
    std::unique_ptr<ExportTemplate> TemplateFromFile(const SFile& file,
                                                     const std::string& fallback);
    // The note's own template when the document defines the attribute: the template note it
    // designates, else the file the look-up finds; none when the main template serves.
    std::unique_ptr<ExportTemplate> NoteTemplate(const Node* note, const char* attribute,
                                                 TemplateLookUp lookUp) const;
    // Keeps the first note whose page could not be written.
    void Skipped(const Node* note, SInt16 code);
    ExportTemplate* MainTemplate() const { return mTemplate.get(); }

    Hypertext* mDocument;
    std::unique_ptr<ExportTemplate> mTemplate;
    const Node* mExporting = nullptr;
    mutable std::string mRootPath;
    mutable bool mHasRootPath = false;
    mutable SInt16 mErrorCode = 0;
    bool mCancel = false;
    SFile mExportFolder;
    const Node* mSkipped = nullptr;
    mutable const Node* mFailedAt = nullptr;
    mutable bool mStopped = false;
    SInt16 mSkippedCode = 0;
    bool mCommandsRefused = false;
    mutable std::map<std::string, std::shared_ptr<ExportElement>> mParsed;
    mutable std::map<std::pair<TemplateLookUp, std::string>, SFile> mTemplateFiles;
    mutable std::map<std::pair<TemplateLookUp, std::string>, bool> mIsMainTemplate;
    mutable std::unique_ptr<ExportPath::Resolver> mResolver;
    // The names of the document's notes, gathered on first use.
    mutable std::unique_ptr<std::unordered_set<std::string>> mNames;
};
