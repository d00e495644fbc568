#pragma once
// Writes one HTML page per exportable note into the export folder, in the file manager's
// layout, each rendered through the note's own template or the document's, passed through
// the note's shell command when the document may run commands, and written only when its
// content changed. Also the renderer of single notes for previews and expressions.

#include "export/Exporter.h"

#include <iosfwd>
#include <memory>

class AbstractHTMLView;
class ExportFileManager;

class HTMLExporter : public Exporter {
public:
    explicit HTMLExporter(Hypertext* document);
    ~HTMLExporter() override;

    std::string RelativeURL(const Node* from, const Node* to) const override;
    std::string FileNameFor(const Node* note) const override;
    std::string PathName(const Node* note) const override;
    std::string NameOfFile(const Node* note) const override;
    std::string AuxFileName(const Node* note) const override;
    std::string ImageFileName(const Node* note, int index) const override;
    std::string ImageLocalFileName(const Node* note, int index) const override;
    bool UseHTML() const override { return true; }
    bool Prepare(bool ask) override;
    void ExportToFile(const Node* note, StPlacard* placard) override;
    void ExportChildren(const Node* first, StPlacard* placard) override;
    void Cleanup() override;

    // Renders the note's page, telling the preview window each element when one is given.
    virtual void ExportOne(std::ostream& out, const Node* note, AbstractHTMLView* view);
    // The native path of the note's page; bdNamErr when it would leave the export folder.
    virtual OSErr FileFor(const Node* note, std::string& native) const;
    virtual ExportFileManager* GetFileManager() const;
    // The note's own template; none when the main template serves.
    virtual std::unique_ptr<ExportTemplate> ExportTemplateFor(const Node* note) const;
    // The page through the command; the command's output replaces it. Answers the command's
    // result.
    virtual int DoShell(const std::string& command, std::string& page) const;

private:
    mutable std::unique_ptr<ExportFileManager> mFileManager;
    Hypertext* mHypertext;
};
