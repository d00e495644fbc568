#pragma once
// A parsed template with the context it renders in: the exporter that names files, the
// template that included it, the note whose page is being written and the link being listed.
// It renders one note into a stream or a file and guards against endless inclusion.

#include "toolbox/framework/MacTypes.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AbstractHTMLView;
class ExportElement;
class Exporter;
class Hypertext;
class Link;
class Node;
class SFile;

class ExportTemplate {
public:
    ExportTemplate(const SFile& file, const Exporter* exporter, const ExportTemplate* including);
    ExportTemplate(std::istream& stream, const Exporter* exporter, const ExportTemplate* including);
    ExportTemplate(const std::string& text, const Exporter* exporter,
                   const ExportTemplate* including);
    ExportTemplate(const ExportTemplate&) = delete;
    ExportTemplate& operator=(const ExportTemplate&) = delete;
    virtual ~ExportTemplate();

    virtual void Initialize() {}
    virtual void Cleanup() {}
    virtual bool IsFor(const SFile& file) const;
    // Renders the note; forFile is the note whose page is written.
    virtual int Export(std::ostream& out, const Node* note, const Node* forFile,
                       AbstractHTMLView* view);
    virtual bool IsValid() const;
    virtual std::string EntityFilter(const std::string& text, bool keepAmpersands) const;
    virtual std::string URLFor(const Node* a, const Node* b) const;
    virtual std::string HostFor(const Node* note) const;
    virtual bool HasChildLinks() const;
    virtual bool HasTextLinks() const;
    virtual bool HasLinkNames() const;
    virtual bool HasBasicLinks() const;
    virtual std::string AuxFileName(const Node* note) const;
    virtual std::string ImageFileName(const Node* note, int index) const;
    virtual std::string ImageLocalFileName(const Node* note, int index) const;
    virtual OSType ImageFileType(const Node* note, int index) const;
    virtual SFile GetFile() const;
    virtual const Exporter* GetExporter() const { return mExporter; }
    virtual ExportElement* GetRoot() const { return mRoot.get(); }
    virtual OSErr OpenFileFor(const std::string& name, SFile& file) const;
    virtual OSErr MakeFile(const std::string& name, unsigned long creator, unsigned long type,
                           SFile& file) const;
    virtual std::string FileNameFor(const Node* note) const;
    virtual std::string NameOfFile(const Node* note) const;
    // The exporter's path of the note's page, its names as they are.
    std::string PathName(const Node* note) const;
    // The note's text for its page: HTML with the caret codes it holds rendered, or for a
    // text export the plain text cut to limit; without a note, the auxiliary content.
    virtual std::string DoTextMarkup(const Node* note, long limit) const;
    // The note being exported; without an exporter, the note whose page is written.
    virtual const Node* Exporting() const;
    virtual const Node* ForFile() const { return mForFile; }
    // True past 99 inclusions of the note on one page.
    virtual bool AlreadyIncluded(const Node* note) const;
    virtual void Including(const Node* note) const;
    // The file's name; empty for a template made from text.
    virtual std::string GetName() const;
    // Whether the note's text is being marked up for this page, here or in a text that holds
    // this one; also past kRenderingLimit texts inside one another.
    virtual bool ExportingTextFrom(const Node* note) const;
    // A note's name as the text of an HTML page (HTMLMarkup::TextFilter); unchanged when the
    // template uses no entities.
    std::string TextFilter(const std::string& text) const;
    virtual void UseEntities(bool use) { mUseEntities = use; }
    virtual bool UseEntities() const { return mUseEntities; }
    virtual bool CanExport(const Node* note) const;
    virtual SFile GetExportFolder() const;
    virtual std::string RootPath() const;
    virtual void RootPath(const std::string& path) const;
    virtual void ForLink(const Link* link) const { mLink = link; }
    virtual const Link* ForLink() const { return mLink; }
    virtual OSErr ReadTemplate(const SFile& file);
    virtual void ReadTemplate(std::istream& stream);
    // Renders the note into memory and writes the file in one piece.
    virtual OSErr Export(SFile& file, const Node* note);
    virtual bool UseHTML() const;
    // Writes the template for no note into the auxiliary file of the note, the content
    // standing for ^text^; answers the file's name.
    virtual std::string ExportAuxFile(const Node* note, const std::string& content);

    // The auxiliary content that ^text^ writes for no note.
    const std::string& AuxiliaryContent() const { return mAuxiliaryContent; }

    // The HTML template file a name designates for the document.
    static SFile ExportTemplateFor(const std::string& name, Hypertext* document);
    // The HTML template file the note's "HTMLExportTemplate" names.
    static SFile ExportTemplateFor(const Node* note);
    // The text template a name designates, else the one called "outline".
    static SFile TextExportTemplateFor(const std::string& name, Hypertext* document);
    static SFile TextExportTemplateFor(const Node* note);

    // Renderings of templates inside one another (through inclusion) at the most; deeper
    // inclusions write the circular-include text.
    static constexpr int kRenderingLimit = 128;
    static int RenderingDepth() { return sRenderingDepth; }

protected:
    const ExportTemplate* Outermost() const;

    // Shared with the exporter, which parses each template file once.
    std::shared_ptr<ExportElement> mRoot;
    const Exporter* mExporter;
    const ExportTemplate* mIncluding;
    std::unique_ptr<SFile> mFile;
    bool mValid = false;
    bool mUseEntities = true;
    std::string mAuxiliaryContent;
    mutable std::map<const Node*, int> mIncludeCounts;
    mutable const Node* mExportingTextFrom = nullptr;
    // In the outermost template: the notes whose texts are being marked up, outermost first.
    mutable std::vector<const Node*> mTextChain;
    const Node* mForFile = nullptr;
    mutable const Link* mLink = nullptr;
    // The root path of a template without an exporter.
    mutable std::string mRootPath;

private:
    static int sRenderingDepth;
};
