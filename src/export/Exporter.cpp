/*
 * Runs an export: it settles the options and the main template, then walks the notes in document
 * order and has a page written for each one that may be exported. While a page renders, its
 * templates call back here for names, settings, parsed trees and file writing. File access by
 * export name goes through NativePathOf, which keeps it inside the export folder. Lookups of
 * template files, note names and parsed trees are cached in the exporter, many of them filled from
 * const methods. Errors are left in mErrorCode; Stop also throws, to leave the rendering at once.
 */
#include "export/Exporter.h"

#include "app/Prefs.h"
#include "export/ExportElement.h"
#include "export/ExportPath.h"
#include "export/ExportTemplate.h"
#include "export/STemplateFile.h"
#include "hypertext/Hypertext.h"
#include "model/HTPath.h"
#include "model/Node.h"
#include "model/Props.h"
#include "platform/StPlacard.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/SafeSave.h"

#include <cctype>
#include <sstream>

using toolbox::FileManager;

namespace {

// The text that stands for every page when the document has no template.
const char* const kNoTemplate = "Unable to find this template";

// isspace is undefined for negative values, which the bytes of UTF-8 text can be where char is
// signed.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

} // namespace

Exporter::Exporter(Hypertext* document) : mDocument(document) {}

Exporter::~Exporter() = default;

// Options come before the template, and the error code is cleared after loading because a failed
// search for a template file leaves its code there. When the options or Prepare say no, neither
// DoExport nor Cleanup runs.
void Exporter::Export(bool ask) {
    if (mDocument == nullptr)
        Throw_(err_NilPointer);
    if (!AskOptions())
        return;
    LoadTemplate();
    mErrorCode = 0;
    if (!Prepare(ask))
        return;
    DoExport();
    Cleanup();
}

std::string Exporter::Host() const {
    const Prefs* preferences = mDocument ? mDocument->GetPreferences() : nullptr;
    std::string host = preferences ? preferences->mExportURL : std::string();
    if (!host.empty() && host.back() != '/')
        host += '/';
    return host;
}

OSType Exporter::ImageFileType(const Node*, int) const {
    const Prefs* preferences = mDocument ? mDocument->GetPreferences() : nullptr;
    return preferences ? preferences->GetImageFormat() : Prefs::Get()->GetImageFormat();
}

// Tries a template note named by the root, then a template file, then the placeholder text, so
// with a document mTemplate is never null afterwards. The remembered comparisons go first, as they
// were made against the old main template.
void Exporter::LoadTemplate() {
    mIsMainTemplate.clear();
    if (mDocument == nullptr)
        return;
    if (const Node* named = ExportTemplateInNote(mDocument->Root())) {
        mTemplate = std::make_unique<ExportTemplate>(named->GetText(), this, nullptr);
        return;
    }
    mTemplate = LoadTemplateFromFile();
    if (!mTemplate)
        mTemplate = std::make_unique<ExportTemplate>(std::string(kNoTemplate), this, nullptr);
}

std::unique_ptr<ExportTemplate> Exporter::LoadTemplateFromFile() {
    return TemplateFromFile(STemplateFile::HTMLTemplate(mDocument), ":html templates:item.html");
}

std::unique_ptr<ExportTemplate> Exporter::TemplateFromFile(const SFile& file,
                                                           const std::string& fallback) {
    mErrorCode = file.Error();
    if (mErrorCode == noErr && file.IsValid() && !file.IsDirectory())
        return std::make_unique<ExportTemplate>(file, this, nullptr);
    // The fallback is a colon path applied to the document's own file. mDocument is used untested,
    // which LoadTemplate has made sure of.
    SFile beside = mDocument->GetFile();
    mErrorCode = beside.IsValid() ? beside.Set(fallback) : fnfErr;
    if (mErrorCode != noErr)
        return nullptr;
    auto loaded = std::make_unique<ExportTemplate>(beside, this, nullptr);
    // An unreadable fallback gives null, so that LoadTemplate turns to the placeholder text.
    return loaded->IsValid() ? std::move(loaded) : nullptr;
}

// Null means that the note needs no template of its own: there is no such attribute, or its file
// is the main template, already parsed.
std::unique_ptr<ExportTemplate> Exporter::NoteTemplate(const Node* note, const char* attribute,
                                                       TemplateLookUp lookUp) const {
    if (note == nullptr || mDocument == nullptr ||
        !mDocument->Attributes()->GetAttribute(attribute))
        return nullptr;
    if (const Node* named = ExportTemplateInNote(note))
        return std::make_unique<ExportTemplate>(named->GetText(), this, nullptr);
    const std::string name = note->GetString(attribute);
    const SFile file = TemplateFile(name, lookUp);
    // Comparing files asks for their volumes: once for each name is enough.
    const auto key = std::make_pair(lookUp, name);
    // The key holds the lookup function as well as the name, since one name can stand for
    // different files as an HTML and as a text template.
    auto main = mIsMainTemplate.find(key);
    if (main == mIsMainTemplate.end())
        main = mIsMainTemplate.emplace(key, mTemplate && mTemplate->IsFor(file)).first;
    if (main->second)
        return nullptr;
    return std::make_unique<ExportTemplate>(file, this, nullptr);
}

// These answers name no files. An empty AuxFileName, for one, makes ExportTemplate::ExportAuxFile
// return before it renders anything.
std::string Exporter::RelativeURL(const Node*, const Node*) const { return {}; }
std::string Exporter::FileNameFor(const Node*) const { return {}; }
std::string Exporter::NameOfFile(const Node*) const { return {}; }
std::string Exporter::PathName(const Node*) const { return {}; }
std::string Exporter::AuxFileName(const Node*) const { return {}; }
std::string Exporter::ImageFileName(const Node*, int) const { return {}; }
std::string Exporter::ImageLocalFileName(const Node*, int) const { return {}; }

bool Exporter::Prepare(bool) { return true; }

// Also forgets the root path, so one set while a page renders does not leak into the next. The
// previous note is returned for a caller that has to put it back.
const Node* Exporter::IsExporting(const Node* note) {
    const Node* previous = mExporting;
    mExporting = note;
    mRootPath.clear();
    mHasRootPath = false;
    return previous;
}

// Blanks match one another byte for byte, so files that differ just in CR against LF count as
// unchanged. The sizes must agree first: CR LF against a lone LF is a difference.
bool Exporter::_compare(const std::string& old, const std::string& now) const {
    if (old.size() != now.size())
        return false;
    for (std::size_t i = 0; i < old.size(); ++i)
        if (old[i] != now[i] && !(IsBlank(old[i]) && IsBlank(now[i])))
            return false;
    return true;
}

bool Exporter::FileContains(const std::string& name, const std::string& content) const {
    std::string native;
    mErrorCode = NativePathOf(name, native);
    if (mErrorCode != noErr)
        return false;
    // One read, which a longer file, a folder or no file at all ends at once.
    std::string bytes;
    if (FileManager::ReadWholeFile(native, bytes, SInt64(content.size())) != noErr)
        return false;
    return _compare(bytes, content);
}

// Leaves mErrorCode alone, unlike FileContains; a refused name simply counts as not existing.
bool Exporter::FileExists(const std::string& name) const {
    std::string native;
    if (NativePathOf(name, native) != noErr)
        return false;
    return FileManager::Exists(native);
}

SFile Exporter::ExportFile(const std::string& name) const {
    std::string native;
    if (NativePathOf(name, native) != noErr)
        return NotAFile();
    return SFile(FSSpec::FromPath(native));
}

bool Exporter::CanExport(const Node* note) const {
    return note != nullptr && note->IsExportable() && note->CanBeExported();
}

// The resolver remembers folders found inside the old export folder, so it must go with it;
// NativePathOf makes a new one when needed.
void Exporter::SetExportFolder(const SFile& folder) {
    mExportFolder = folder;
    mResolver.reset();
}

// The flag is separate from the path because an empty root path is a valid setting: URLFor then
// writes bare file names.
void Exporter::RootPath(const std::string& path) const {
    mRootPath = path;
    mHasRootPath = true;
}

bool Exporter::PressingCmdPeriod() const {
    toolbox::Display& display = toolbox::Display::Get();
    display.ReadKeyboard();
    return display.IsKeyDown(toolbox::Display::kCommandKey) &&
           display.IsKeyDown(toolbox::Display::kPeriodKey);
}

Node* Exporter::ExportTemplateInNote(const Node* note) const {
    if (note == nullptr)
        return nullptr;
    const std::string designator = note->GetString("HTMLExportTemplate");
    if (designator.empty())
        return nullptr;
    Node* named = DesignatedNote(designator, note);
    // A designator that leads to an ordinary note is not accepted, and callers go on to look for a
    // template file instead.
    return named != nullptr && named->IsTemplate() ? named : nullptr;
}

SFile Exporter::TemplateFile(const std::string& name, TemplateLookUp lookUp) const {
    const auto key = std::make_pair(lookUp, name);
    const auto it = mTemplateFiles.find(key);
    if (it != mTemplateFiles.end())
        return it->second;
    const SFile file = lookUp(name, mDocument);
    // Whatever the lookup answers is kept, an invalid file included, so a missing template is
    // searched for once.
    mTemplateFiles.emplace(key, file);
    return file;
}

Node* Exporter::DesignatedNote(const std::string& designator, const Node* from) const {
    if (from == nullptr || designator.empty())
        return nullptr;
    // Designators without path characters, path words or outer blanks are treated as plain names.
    // The emptiness test above is what allows front() and back() here.
    const bool plainName = designator.find_first_of("/()$\"'") == std::string::npos &&
                           !HTPath::IsWord(designator) &&
                           !std::isspace(static_cast<unsigned char>(designator.front())) &&
                           !std::isspace(static_cast<unsigned char>(designator.back()));
    if (plainName && mDocument != nullptr) {
        // Walks the whole document once to collect the names, so that a name no note bears is
        // refused without a search for every page. Duplicates do not matter: the set says whether
        // a name occurs, and HTPath picks the note.
        if (!mNames) {
            mNames = std::make_unique<std::unordered_set<std::string>>();
            for (const Node* n = mDocument->Root(); n != nullptr; n = n->Next())
                mNames->insert(n->Name());
        }
        if (!mNames->contains(designator))
            return nullptr;
    }
    return HTPath(designator, false).Get(from);
}

bool Exporter::CanExportChildren(const Node* note) const {
    if (note == nullptr || note->Son() == nullptr)
        return false;
    // The root's children are exported whatever its own setting says.
    const bool root = mDocument ? note == mDocument->Root() : note->Father() == nullptr;
    return root || note->CanExportChildren();
}

void Exporter::DoExport() { DoExport(mDocument ? mDocument->FirstNode() : nullptr); }

void Exporter::DoExport(Node* first) {
    const Node* counted = first && first->Father() ? first->Father() : first;
    const int pages = counted ? CountExportedNotes(counted) : 0;
    StPlacard placard("Exporting " + std::to_string(pages) +
                      " pages. (Press cmd-period to cancel)");
    placard.SetRange(0, pages);
    mCancel = false;
    for (Node* m = first; m != nullptr; m = m->Brother()) {
        // Set before anything is rendered, because templates ask Exporting() which note the page
        // is for.
        IsExporting(m);
        if (PressingCmdPeriod())
            mCancel = true;
        // Tested after the keyboard, so a cancel set while the previous note's children were
        // exported stops here as well.
        if (mCancel)
            break;
        if (CanExport(m)) {
            placard.Bump();
            ExportToFile(m, nullptr);
        }
        // Independent of CanExport(m): a note without a page of its own can still have children
        // with pages.
        if (m->Son() != nullptr && CanExportChildren(m))
            ExportChildren(m->Son(), &placard);
        IsExporting(nullptr);
    }
    // Needed after a cancel, where the break skips the reset inside the loop.
    IsExporting(nullptr);
}

int Exporter::CountExportedNotes(const Node* first) const {
    // Iterative, as the document may be far deeper than the stack.
    int count = 0;
    // Each entry is the first of a run of brothers. For a root with children A and B, where A has
    // a child C, the runs are root, then A with B, then C: four notes, if all can be exported. A
    // null start counts 0.
    std::vector<const Node*> runs{first};
    while (!runs.empty()) {
        const Node* n = runs.back();
        runs.pop_back();
        for (; n != nullptr; n = n->Brother()) {
            count += CanExport(n) ? 1 : 0;
            if (CanExportChildren(n))
                runs.push_back(n->Son());
        }
    }
    return count;
}

OSErr Exporter::NativePathOf(const std::string& name, std::string& native) const {
    if (!mExportFolder.IsValid())
        return fnfErr;
    // Made on first use and then kept, so that folders already checked are not checked again for
    // each file.
    if (!mResolver)
        mResolver = std::make_unique<ExportPath::Resolver>(mExportFolder.GetSpecifier().Path());
    return mResolver->Resolve(name, native);
}

OSErr Exporter::MakePathTo(const std::string& name) const {
    const auto last = name.rfind(':');
    if (last == std::string::npos || last == 0)
        return noErr;
    // For ":A:B:c.html" this leaves "A:B:", and the loop makes ":A" and then ":A:B". A name such
    // as ":c.html" has no folders and returned above.
    const std::string folders = name[0] == ':' ? name.substr(1, last) : name.substr(0, last + 1);
    std::string path;
    std::size_t at = 0;
    while (at < folders.size()) {
        const std::size_t next = folders.find(':', at);
        const std::string part = folders.substr(at, next - at);
        at = next == std::string::npos ? folders.size() : next + 1;
        if (part.empty())
            continue;
        path += ":" + part;
        std::string native;
        // Each level is resolved before it is created, so no folder is made through a link that
        // leads outside.
        if (const OSErr err = NativePathOf(path, native))
            return err;
        const OSErr err = FileManager::CreateFolder(native);
        // A folder that exists already is fine; a plain file in its place is an error.
        if (err != noErr && !(err == dupFNErr && FileManager::IsFolder(native)))
            return err;
    }
    return noErr;
}

OSErr Exporter::MakeFile(const std::string& name, unsigned long creator, unsigned long type,
                         SFile& file) const {
    std::string native;
    OSErr result = NativePathOf(name, native);
    // The name is checked before this, so a refused one leaves no folders behind.
    if (result == noErr)
        result = MakePathTo(name);
    if (result == noErr)
        result = NativePathOf(name, native); // the folders made are checked too
    if (result != noErr) {
        file = NotAFile();
        return mErrorCode = result;
    }
    file = SFile(FSSpec::FromPath(native));
    // An existing file keeps its contents and type; its creator alone is set.
    if (!FileManager::Exists(native))
        result = file.CreateFile(static_cast<OSType>(creator), static_cast<OSType>(type));
    else
        file.SetCreator(static_cast<OSType>(creator));
    long owner = 0;
    long group = 0;
    long rights = 0;
    if (file.GetAccessRights(owner, group, rights) == noErr)
        file.SetAccessRights(owner, group, rights | 0x40400);
    return mErrorCode = result;
}

OSErr Exporter::OpenFileFor(const std::string& name, SFile& file) const {
    const Prefs* preferences = mDocument ? mDocument->GetPreferences() : Prefs::Get();
    OSErr err = MakeFile(name, preferences->GetHTMLCreator(), FourCC("TEXT"), file);
    if (err == noErr)
        err = file.Open(2);
    // MakeFile does not empty an existing file, so without this the tail of a longer old page
    // would remain.
    if (err == noErr)
        err = file.Truncate();
    mErrorCode = err;
    return err;
}

OSErr Exporter::WriteExportFile(const std::string& name, const std::string& bytes) const {
    std::string native;
    OSErr err = NativePathOf(name, native);
    if (err == noErr)
        err = toolbox::SafeSave::SaveUnflushed(native, bytes);
    // The folders usually exist, so writing is tried first. This is the one error that earns a
    // second try; others, such as bdNamErr, are returned at once.
    if (err == dirNFErr) {
        // Its folders are made, and checked like every folder of the export, on first use.
        err = MakePathTo(name);
        if (err == noErr)
            err = NativePathOf(name, native);
        if (err == noErr)
            err = toolbox::SafeSave::SaveUnflushed(native, bytes);
    }
    return mErrorCode = err;
}

std::shared_ptr<ExportElement> Exporter::CachedTemplate(const std::string& path) const {
    const auto it = mParsed.find(path);
    return it == mParsed.end() ? nullptr : it->second;
}

std::shared_ptr<ExportElement> Exporter::ParsedTemplate(const std::string& path,
                                                        const std::string& text) const {
    // When the path is known, the text passed in is ignored. Templates of one path share one tree,
    // so a change made to it would show in all of them.
    if (auto cached = CachedTemplate(path))
        return cached;
    std::istringstream stream(text);
    std::shared_ptr<ExportElement> parsed = ExportElement::FromStream(stream);
    mParsed[path] = parsed;
    return parsed;
}

void Exporter::Stop(const Node* note, OSErr code) const {
    // All of this is recorded first, since nothing after the throw runs.
    mErrorCode = code;
    mFailedAt = note;
    mStopped = true;
    Throw_(code);
}

void Exporter::Skipped(const Node* note, SInt16 code) {
    // Keeps the first skipped note and its code. Both are tested because the first call may have
    // had a null note with a code.
    if (mSkipped == nullptr && mSkippedCode == 0) {
        mSkipped = note;
        mSkippedCode = code;
    }
}
