/*
 * Resolves a template in stages: the document's stored file, then places near the document, then
 * the application's templates. HTML and text share DocumentTemplate and differ only in the
 * function pointers of their TemplateKind. A lookup can change settings, since a template found
 * near a moved document is stored in the preferences. Lookups by name first find the document's
 * own template, because its place is the base for the name.
 */
#include "export/STemplateFile.h"

#include "app/Prefs.h"
#include "export/RelativeName.h"
#include "hypertext/Hypertext.h"

#include <vector>

namespace {

// Drops empty parts, so ":a::b" gives "a" and "b" and an empty path gives none. The leading colon
// and any step up are lost: the parts are names to try, not a path to rebuild.
std::vector<std::string> SplitAtColons(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        const std::size_t next = path.find(':', at);
        const std::string part = path.substr(at, next == std::string::npos ? next : next - at);
        if (!part.empty())
            parts.push_back(part);
        if (next == std::string::npos)
            break;
        at = next + 1;
    }
    return parts;
}

// A document without preferences of its own falls back to the shared ones, and DocumentTemplate
// then stores into those too.
Prefs* PreferencesOf(Hypertext* document) {
    Prefs* preferences = document ? document->GetPreferences() : nullptr;
    return preferences ? preferences : Prefs::Get();
}

bool ExistsAsFile(const SFile& file) { return file.IsValid() && file.Exists(); }

// The item of that name beside the given one; an unsafe name finds nothing.
SFile Beside(const SFile& item, const std::string& name) {
    if (!STemplateFile::IsSafeName(name))
        return NotAFile();
    // A copy is changed, so the caller can try another name from the same item.
    SFile file(item);
    file.Set(name);
    return file;
}

// The template a document names, looked for where the document is when it has moved.
struct TemplateKind {
    // The file is tried first; the path text supplies the names to search for when that file is
    // gone.
    SFile (Prefs::*stored)() const;
    std::string (Prefs::*storedPath)() const;
    void (*store)(Prefs*, const SFile&);
    SFile (*standardFile)(const std::string&);
    SFile (*standardFolder)();
};

// For a stored path "Disk:Site:pages:item.html" whose file is gone, this tries "item.html" beside
// the document, then ":pages:item.html" from there. The result may be a missing file or a folder,
// so callers check it.
SFile DocumentTemplate(Hypertext* document, const TemplateKind& kind) {
    Prefs* preferences = PreferencesOf(document);
    const SFile f = (preferences->*kind.stored)();
    if (ExistsAsFile(f))
        return f;
    const std::vector<std::string> parts = SplitAtColons((preferences->*kind.storedPath)());
    const std::size_t n = parts.size();
    if (n == 0)
        return f;
    const SFile documentFile = document ? document->GetFile() : SFile();
    if (documentFile.IsValid()) {
        SFile beside(documentFile);
        beside.Set(parts[n - 1]);
        if (ExistsAsFile(beside)) {
            kind.store(preferences, beside);
            return beside;
        }
        // A single name has no folder part to try, so the stored file is returned although it does
        // not exist.
        if (n == 1)
            return f;
        SFile inFolder(documentFile);
        // The leading colon makes the path relative; without it the folder name would be read as a
        // volume.
        inFolder.Set(":" + parts[n - 2] + ":" + parts[n - 1]);
        if (ExistsAsFile(inFolder)) {
            kind.store(preferences, inFolder);
            return inFolder;
        }
    } else if (n == 1) {
        return f;
    }
    // The last resort is an application template with the same file name, else the folder of those
    // templates. Neither is stored in the preferences.
    const SFile standard = kind.standardFile(f.Name());
    if (!f.Name().empty() && ExistsAsFile(standard))
        return standard;
    return kind.standardFolder();
}

const TemplateKind kHTML{&Prefs::GetExportTemplateFile, &Prefs::GetExportTemplateFilePath,
                         [](Prefs* p, const SFile& file) { p->SetExportTemplate(file); },
                         &SFile::StandardHTMLTemplateFile, &SFile::StandardHTMLTemplateFolder};

// The two setters take different arguments, a file for HTML and its specifier for text; the
// lambdas give both the same signature.
const TemplateKind kText{
    &Prefs::GetExportTextTemplateFile, &Prefs::GetExportTextTemplateFilePath,
    [](Prefs* p, const SFile& file) { p->SetExportTextTemplate(file.GetSpecifier()); },
    &SFile::StandardTextTemplateFile, &SFile::StandardTextTemplateFolder};

// Checks the name before the lookup and existence after it, so a valid result is a file that was
// there.
SFile Standard(SFile (*standardFile)(const std::string&), const std::string& name) {
    if (!STemplateFile::IsSafeName(name))
        return NotAFile();
    const SFile file = standardFile(name);
    return ExistsAsFile(file) ? file : NotAFile();
}

} // namespace

bool STemplateFile::IsSafeName(const std::string& name) { return RelativeName::StaysInside(name); }

SFile STemplateFile::HTMLTemplate(Hypertext* document) { return DocumentTemplate(document, kHTML); }

SFile STemplateFile::TextTemplate(Hypertext* document) { return DocumentTemplate(document, kText); }

SFile STemplateFile::HTMLTemplate(Hypertext* document, const std::string& name) {
    const SFile base = HTMLTemplate(document);
    // A note that names the document's own template, as it does by default, has it.
    if (!name.empty() && name == PreferencesOf(document)->GetExportTemplateFilePath())
        return base;
    SFile file = Beside(base, name);
    if (ExistsAsFile(file))
        return file;
    // A full path such as "Disk:Site:page.html" is refused by IsSafeName, but its last part
    // "page.html" can still be found beside the base. Comparing that part with the name avoids
    // repeating the same search for a plain name.
    const std::vector<std::string> parts = SplitAtColons(name);
    if (!parts.empty() && parts.back() != name) {
        file = Beside(base, parts.back());
        if (ExistsAsFile(file))
            return file;
    }
    file = Standard(&SFile::StandardHTMLTemplateFile, name);
    // A path to one of the application's templates, stored when it was chosen, finds it by
    // its name wherever the document's own template lies.
    if (!ExistsAsFile(file) && !parts.empty() && parts.back() != name)
        file = Standard(&SFile::StandardHTMLTemplateFile, parts.back());
    return file;
}

// Tries the name only as written, with no second attempt by its last part: a full path other than
// the stored one finds nothing here.
SFile STemplateFile::TextTemplate(Hypertext* document, const std::string& name) {
    const SFile base = TextTemplate(document);
    if (!name.empty() && name == PreferencesOf(document)->GetExportTextTemplateFilePath())
        return base;
    const SFile file = Beside(base, name);
    if (ExistsAsFile(file))
        return file;
    return Standard(&SFile::StandardTextTemplateFile, name);
}
