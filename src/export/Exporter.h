#pragma once
// The export driver of a document: it knows the note being exported, the folder pages go
// into and the root path of the current page, and answers the file-name and link questions
// of the templates it renders with. HTML and text exports fill in its operations.

#include "foundation/SFile.h"
#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>

class ExportTemplate;
class Hypertext;
class Node;

class Exporter {
public:
    explicit Exporter(Hypertext* document);
    Exporter(const Exporter&) = delete;
    Exporter& operator=(const Exporter&) = delete;
    virtual ~Exporter();

    // Runs the export, asking for its options and folder first when `ask`; throws on a
    // file error.
    virtual void Export(bool ask) = 0;
    // The document preference "ExportURL", ending in "/" when it is not empty.
    virtual std::string Host() const;
    virtual bool HasChildLinks() const { return true; }
    virtual bool HasTextLinks() const { return true; }
    virtual bool HasLinkNames() const { return true; }
    virtual bool HasBasicLinks() const { return true; }
    virtual OSType ImageFileType(const Node* note, int index) const;
    virtual std::string RelativeURL(const Node* from, const Node* to) const;
    virtual std::string FileNameFor(const Node* note) const;
    virtual std::string NameOfFile(const Node* note) const;
    virtual std::string AuxFileName(const Node* note) const;
    virtual std::string ImageFileName(const Node* note, int index) const;
    virtual std::string ImageLocalFileName(const Node* note, int index) const;
    virtual bool UseHTML() const { return false; }
    virtual const Node* Exporting() const { return mExporting; }
    // Sets the note being exported, forgets the previous page's root path, and answers the
    // note exported before.
    virtual const Node* IsExporting(const Node* note);
    // Exportable, and not kept out of the export.
    virtual bool CanExport(const Node* note) const;
    virtual SInt16 GetErrorCode() const { return mErrorCode; }
    virtual Hypertext* GetHypertext() const { return mDocument; }
    virtual SFile GetExportFolder() const { return mExportFolder; }
    virtual void SetExportFolder(const SFile& folder) { mExportFolder = folder; }
    virtual std::string RootPath() const { return mRootPath; }
    virtual void RootPath(const std::string& path) const;
    virtual bool HasRootPath() const { return mHasRootPath; }
    // The template note the note's "HTMLExportTemplate" designates, or none.
    virtual Node* ExportTemplateInNote(const Node* note) const;

    // Makes the page file of a relative name and opens it for writing, emptied.
    virtual OSErr OpenFileFor(const std::string& name, SFile& file) const;
    // Makes a file of a relative name in the export folder, with the folders leading to it;
    // a name that would leave the folder is refused.
    virtual OSErr MakeFile(const std::string& name, unsigned long creator, unsigned long type,
                           SFile& file) const;
    // The export folder with the relative name.
    virtual SFile ExportFile(const std::string& name) const;
    // Makes the folders of a relative name inside the export folder, outer first.
    virtual void MakePathTo(const std::string& name) const;

protected:
    Hypertext* mDocument;
    std::unique_ptr<ExportTemplate> mTemplate;
    const Node* mExporting = nullptr;
    mutable std::string mRootPath;
    mutable bool mHasRootPath = false;
    mutable SInt16 mErrorCode = 0;
    bool mCancel = false;
    SFile mExportFolder;
};
