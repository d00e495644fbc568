/*
 * Holds a parsed template and renders notes through it, passing questions about names, links and
 * folders to the exporter, or giving defaults when there is none. Export walks the element tree,
 * and the elements are handed this object as their context. Templates made while another renders
 * point to it through mIncluding; inclusion counts and the chain of texts in progress live in the
 * outermost one, so that a whole page shares them. Because that pointer is bare, an including
 * template must outlive those made from it.
 */
#include "export/ExportTemplate.h"

#include "export/ExportElement.h"
#include "export/Exporter.h"
#include "export/STemplateFile.h"
#include "export/TemplateText.h"
#include "export/markup/HTMLMarkup.h"
#include "foundation/SFile.h"
#include "foundation/UTF8Text.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <fstream>
#include <sstream>

// Counts the Export calls now running in all templates together, since nested renderings may go
// through different objects.
int ExportTemplate::sRenderingDepth = 0;

namespace {

// An included template starts out with the page of the one that includes it.
const Node* ForFileOf(const ExportTemplate* including) {
    return including != nullptr ? including->ForFile() : nullptr;
}

} // namespace

ExportTemplate::ExportTemplate(const SFile& file, const Exporter* exporter,
                               const ExportTemplate* including)
    : mExporter(exporter), mIncluding(including), mForFile(ForFileOf(including)) {
    ReadTemplate(file);
}

ExportTemplate::ExportTemplate(std::istream& stream, const Exporter* exporter,
                               const ExportTemplate* including)
    : mExporter(exporter), mIncluding(including), mForFile(ForFileOf(including)) {
    ReadTemplate(stream);
}

ExportTemplate::ExportTemplate(const std::string& text, const Exporter* exporter,
                               const ExportTemplate* including)
    : mExporter(exporter), mIncluding(including), mForFile(ForFileOf(including)) {
    std::istringstream stream(text);
    ReadTemplate(stream);
}

ExportTemplate::~ExportTemplate() = default;

// False for a template made from text, which has no file to compare.
bool ExportTemplate::IsFor(const SFile& file) const { return IsValid() && mFile && *mFile == file; }

int ExportTemplate::Export(std::ostream& out, const Node* note, const Node* forFile,
                           AbstractHTMLView* view) {
    // This clears the object's own map. In an included template that map is not the one consulted,
    // so the page's counts, kept in the outermost, go on.
    mIncludeCounts.clear();
    mForFile = forFile;
    // Inclusions inside inclusions end at a depth the stack can always hold.
    struct StDepth {
        StDepth() { ++sRenderingDepth; }
        ~StDepth() { --sRenderingDepth; }
    } depth;
    int result = 0;
    // The template's file name is kept even when reading failed, so the page can tell which
    // template is missing.
    if (mRoot)
        result = mRoot->Export(out, note, this, view);
    else if (mFile)
        out << mFile->Name() << ":  template not found";
    // A nested Export on the same object therefore loses the outer page's note; ExportAuxFile
    // saves and restores it for that reason.
    mForFile = nullptr;
    return result;
}

bool ExportTemplate::IsValid() const { return mRoot != nullptr && mValid; }

std::string ExportTemplate::EntityFilter(const std::string& text, bool keepAmpersands) const {
    return mUseEntities ? HTMLMarkup::EntityFilter(text, keepAmpersands, false) : text;
}

std::string ExportTemplate::TextFilter(const std::string& text) const {
    return mUseEntities ? HTMLMarkup::TextFilter(text) : text;
}

// A root path wins over everything, even an empty one once it was set. Next, a host that is empty
// or nothing but the scheme gives a link relative to b's page. Otherwise the address is the host
// followed by the file name, and b plays no part.
std::string ExportTemplate::URLFor(const Node* a, const Node* b) const {
    if (mExporter != nullptr && mExporter->HasRootPath())
        return RootPath() + (a != nullptr ? FileNameFor(a) : std::string());
    const std::string host = HostFor(a);
    if (a != nullptr && (host.empty() || host == "http://"))
        return mExporter != nullptr ? mExporter->RelativeURL(a, b) : std::string();
    return host + (a != nullptr ? FileNameFor(a) : std::string());
}

std::string ExportTemplate::HostFor(const Node* note) const {
    if (mExporter != nullptr)
        return mExporter->Host();
    // Without an exporter the note's own "ExportURL" stands for the document's.
    std::string host = note != nullptr ? note->GetString("ExportURL") : std::string();
    // URLFor appends the file name directly, so the host must end in a slash.
    if (!host.empty() && host.back() != '/')
        host += '/';
    return host;
}

// Without an exporter the link options count as switched on.
bool ExportTemplate::HasChildLinks() const { return !mExporter || mExporter->HasChildLinks(); }
bool ExportTemplate::HasTextLinks() const { return !mExporter || mExporter->HasTextLinks(); }
bool ExportTemplate::HasLinkNames() const { return !mExporter || mExporter->HasLinkNames(); }
bool ExportTemplate::HasBasicLinks() const { return !mExporter || mExporter->HasBasicLinks(); }

std::string ExportTemplate::AuxFileName(const Node* note) const {
    return mExporter ? mExporter->AuxFileName(note) : std::string();
}

std::string ExportTemplate::ImageFileName(const Node* note, int index) const {
    return mExporter ? mExporter->ImageFileName(note, index) : std::string();
}

std::string ExportTemplate::ImageLocalFileName(const Node* note, int index) const {
    return mExporter ? mExporter->ImageLocalFileName(note, index) : std::string();
}

OSType ExportTemplate::ImageFileType(const Node* note, int index) const {
    return mExporter ? mExporter->ImageFileType(note, index) : 0;
}

SFile ExportTemplate::GetFile() const { return mFile ? *mFile : NotAFile(); }

OSErr ExportTemplate::OpenFileFor(const std::string& name, SFile& file) const {
    return mExporter ? mExporter->OpenFileFor(name, file) : paramErr;
}

OSErr ExportTemplate::MakeFile(const std::string& name, unsigned long creator, unsigned long type,
                               SFile& file) const {
    return mExporter ? mExporter->MakeFile(name, creator, type, file) : paramErr;
}

std::string ExportTemplate::ExportAuxFile(const Node* note, const std::string& content) {
    const std::string name = AuxFileName(note);
    // An empty name means that there is no auxiliary file to write, so nothing is rendered.
    if (mExporter == nullptr || name.empty())
        return name;
    // Written whole, as pages are: the old page of destinations or the new one.
    // The page being rendered goes on after this one.
    const Node* forFile = mForFile;
    // The Export below runs on this same object, clearing the counts and the page's note while the
    // outer page is still half rendered. Both are copied here and put back afterwards.
    const std::map<const Node*, int> counts = mIncludeCounts;
    mAuxiliaryContent = content;
    std::ostringstream page;
    // With a null note, DoTextMarkup answers mAuxiliaryContent, which is how the content reaches
    // the page.
    if (mRoot)
        Export(page, nullptr, nullptr, nullptr);
    mAuxiliaryContent.clear();
    mForFile = forFile;
    mIncludeCounts = counts;
    // A preview writes nothing: the page is made, in memory only.
    if (!mExporter->GetExportFolder().IsValid())
        return name;
    // Unchanged, it keeps its file and date, as pages do.
    if (mExporter->FileContains(name, page.str()))
        return name;
    const OSErr err = mExporter->WriteExportFile(name, page.str());
    // A refused name skips this file and lets the export go on; any other error ends the whole
    // export, as Stop throws.
    if (err != noErr && err != bdNamErr)
        mExporter->Stop(note, err);
    return name;
}

std::string ExportTemplate::FileNameFor(const Node* note) const {
    return mExporter ? mExporter->FileNameFor(note) : std::string();
}

std::string ExportTemplate::PathName(const Node* note) const {
    return mExporter ? mExporter->PathName(note) : std::string();
}

std::string ExportTemplate::NameOfFile(const Node* note) const {
    return mExporter ? mExporter->NameOfFile(note) : std::string();
}

// Follows the exporter when there is one, so the answer can differ from ForFile().
const Node* ExportTemplate::Exporting() const {
    return mExporter ? mExporter->Exporting() : mForFile;
}

const ExportTemplate* ExportTemplate::Outermost() const {
    const ExportTemplate* outermost = this;
    while (outermost->mIncluding != nullptr)
        outermost = outermost->mIncluding;
    return outermost;
}

// The count is compared before the next inclusion is added: at 99 the answer is still false, at
// 100 it becomes true.
bool ExportTemplate::AlreadyIncluded(const Node* note) const {
    const ExportTemplate* outermost = Outermost();
    const auto it = outermost->mIncludeCounts.find(note);
    return it != outermost->mIncludeCounts.end() && it->second > 99;
}

void ExportTemplate::Including(const Node* note) const { ++Outermost()->mIncludeCounts[note]; }

std::string ExportTemplate::GetName() const { return mFile ? mFile->Name() : std::string(); }

// Applies the same test as Exporter::CanExport, so a template without an exporter agrees with it.
bool ExportTemplate::CanExport(const Node* note) const {
    if (mExporter != nullptr)
        return mExporter->CanExport(note);
    return note != nullptr && note->IsExportable() && note->CanBeExported();
}

SFile ExportTemplate::GetExportFolder() const {
    return mExporter ? mExporter->GetExportFolder() : NotAFile();
}

std::string ExportTemplate::RootPath() const {
    return mExporter ? mExporter->RootPath() : mRootPath;
}

// Const because it is called while rendering; with an exporter the path lasts until its next
// IsExporting, which clears it.
void ExportTemplate::RootPath(const std::string& path) const {
    if (mExporter != nullptr)
        mExporter->RootPath(path);
    else
        mRootPath = path;
}

// Answers -1 when the file cannot be opened, leaving no tree and IsValid() false. The constructors
// drop this result, so callers have to ask IsValid().
OSErr ExportTemplate::ReadTemplate(const SFile& file) {
    mFile = std::make_unique<SFile>(file);
    mRoot.reset();
    mValid = false;
    const std::string path = file.UnixPath();
    // A path the exporter has parsed before is answered without opening the file, so an edit made
    // in between is not seen.
    if (mExporter != nullptr) {
        if (std::shared_ptr<ExportElement> parsed = mExporter->CachedTemplate(path)) {
            mRoot = std::move(parsed);
            mValid = true;
            return 0;
        }
    }
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return -1;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = TemplateText::FromFileBytes(bytes.str());
    // Parsing goes through the exporter so that the tree is stored for the next template with this
    // path.
    if (mExporter != nullptr) {
        mRoot = mExporter->ParsedTemplate(path, text);
        mValid = true;
        return 0;
    }
    std::istringstream stream(text);
    ReadTemplate(stream);
    return 0;
}

void ExportTemplate::ReadTemplate(std::istream& stream) {
    mRoot = ExportElement::FromStream(stream);
    mValid = true;
}

OSErr ExportTemplate::Export(SFile& file, const Node* note) {
    mIncludeCounts.clear();
    if (!mRoot)
        return 0;
    // The page is complete before the file is touched: a rendering that throws leaves the old file
    // alone.
    std::ostringstream page;
    Export(page, note, note, nullptr);
    return file.Write(page.str());
}

// Looks first at this template's own mark, then at the chain shared by the page. With 128 texts
// open inside one another the answer is true for any note, which ends the nesting.
bool ExportTemplate::ExportingTextFrom(const Node* note) const {
    if (note == mExportingTextFrom)
        return true;
    // Texts that hold one another's ^text^ end like inclusions do.
    const std::vector<const Node*>& chain = Outermost()->mTextChain;
    return long(chain.size()) >= kRenderingLimit ||
           std::find(chain.begin(), chain.end(), note) != chain.end();
}

std::string ExportTemplate::DoTextMarkup(const Node* note, long limit) const {
    if (!UseHTML()) {
        if (note == nullptr)
            return std::string();
        // The limit counts UTF-16 units, not bytes, and 0 means no limit. With limit 5, a text of
        // 3 units is returned whole and one of 8 is cut to its first 5.
        const std::u16string text = UTF8Text::ToUTF16(note->GetText());
        if (limit != 0 && limit <= long(text.size()))
            return HTMLMarkup::UTF8(text, 0, limit);
        return note->GetText();
    }
    if (note == nullptr)
        return mAuxiliaryContent;
    HTMLMarkup markup(note, mForFile, this, limit);
    std::string html = markup.ToString();
    // Without a caret there is no template code, so the second parse is spared.
    if (html.find('^') == std::string::npos)
        return html;
    // Template code typed into the text works on the page.
    ExportTemplate text(html, mExporter, this);
    // Marks the note as being rendered for as long as its own codes run, so that a ^text^ leading
    // back to it can be noticed. The former mark is kept because texts nest, and the destructor
    // undoes both steps even when rendering throws.
    struct StTextFrom {
        const ExportTemplate& tmpl;
        const Node* before;
        StTextFrom(const ExportTemplate& t, const Node* n) : tmpl(t), before(t.mExportingTextFrom) {
            tmpl.mExportingTextFrom = n;
            tmpl.Outermost()->mTextChain.push_back(n);
        }
        ~StTextFrom() {
            tmpl.mExportingTextFrom = before;
            tmpl.Outermost()->mTextChain.pop_back();
        }
    } from(*this, note);
    std::ostringstream out;
    // Rendered with this template as the context and not through text.Export, so the codes see
    // this one's page note, link and entity setting. sRenderingDepth does not grow here; the text
    // chain limits this nesting instead.
    if (text.GetRoot() != nullptr)
        text.GetRoot()->Export(out, note, this, nullptr);
    return out.str();
}

bool ExportTemplate::UseHTML() const { return mExporter ? mExporter->UseHTML() : true; }

SFile ExportTemplate::ExportTemplateFor(const std::string& name, Hypertext* document) {
    return STemplateFile::HTMLTemplate(document, name);
}

SFile ExportTemplate::ExportTemplateFor(const Node* note) {
    if (note == nullptr)
        return NotAFile();
    return STemplateFile::HTMLTemplate(note->GetHypertext(), note->GetString("HTMLExportTemplate"));
}

// A named template that is missing gives way to "outline", which is returned without a test, so
// the result may still not exist.
SFile ExportTemplate::TextExportTemplateFor(const std::string& name, Hypertext* document) {
    SFile file = STemplateFile::TextTemplate(document, name);
    if (file.IsValid() && file.Exists())
        return file;
    return STemplateFile::TextTemplate(document, "outline");
}

SFile ExportTemplate::TextExportTemplateFor(const Node* note) {
    if (note == nullptr)
        return NotAFile();
    return TextExportTemplateFor(note->GetString("TextExportTemplate"), note->GetHypertext());
}
