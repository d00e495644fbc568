/*
 * Assigns export paths to notes and derives links, image names and auxiliary page names from them.
 * Construction walks the outline and records each page's path twice: by note, for lookups, and in
 * a set of taken names, for finding free ones. Later calls mostly read these tables, but asking
 * for an image name can register notes added since, and an auxiliary page reserves a further name.
 * Paths stay in colon form inside and become slash paths or percent-encoded URLs only on the way
 * out. A path once given is not changed, so links already written stay valid.
 */
#include "export/ExportFileManager.h"

#include "app/Prefs.h"
#include "foundation/UTF8Text.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <utility>
#include <vector>

const std::string ExportFileManager::fileDelimiter = ":";
const std::string ExportFileManager::relativePathPrefix = ":";

namespace {

// The folder part of a colon path, up to and including its last ":"; empty without one.
std::string FolderPart(const std::string& path) {
    const std::size_t colon = path.rfind(':');
    return colon == std::string::npos ? std::string() : path.substr(0, colon + 1);
}

// Empty parts are dropped, so the leading ":" adds nothing: ":A:a1.html" gives "A" and "a1.html".
std::vector<std::string> Components(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        std::size_t next = path.find(':', at);
        if (next == std::string::npos)
            next = path.size();
        if (next > at)
            parts.push_back(path.substr(at, next - at));
        at = next + 1;
    }
    return parts;
}

// A note counts as inside itself.
bool Inside(const Node* note, const Node* container) {
    for (const Node* n = note; n != nullptr; n = n->Father())
        if (n == container)
            return true;
    return false;
}

// The floor of 8 leaves room for a suffix even when the note's attribute is zero or negative.
long MaxLength(const Node* note) { return std::max(8L, note->GetLong("HTMLFileNameMaxLength")); }

} // namespace

ExportFileManager::ExportFileManager(Hypertext* document) : mDocument(document) { Initialize(); }

ExportFileManager::~ExportFileManager() = default;

std::string ExportFileManager::DocumentExtension() const {
    const Prefs* preferences = mDocument ? mDocument->GetPreferences() : nullptr;
    return (preferences ? preferences : Prefs::Get())->GetHTMLExtension();
}

// Works on UTF-8: a byte of the form 10xxxxxx continues a character, so the cut moves back until
// it stands before a first byte. "aé" takes three bytes, and cut to two it gives "a", not half of
// the "é".
std::string ExportFileManager::CutTo(const std::string& name, std::size_t bytes) {
    if (name.size() <= bytes)
        return name;
    std::size_t end = bytes;
    // Back to the first byte of a character.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

std::string ExportFileManager::LocalFileName(const Node* note) const {
    const auto it = mPages.find(note);
    return it == mPages.end() ? std::string() : it->second;
}

std::string ExportFileManager::LocalFolderName(const Node* note) const {
    return StripExtension(LocalFileName(note));
}

std::string ExportFileManager::UnixPath(const std::string& path) {
    std::string unix = path;
    std::replace(unix.begin(), unix.end(), ':', '/');
    if (!unix.empty() && unix.front() == '/')
        unix.erase(0, 1);
    return unix;
}

std::string ExportFileManager::URLEncoded(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // A plain char may be signed; as unsigned, the bytes of "é" compare as above 127 and index
        // the digits properly, giving "%C3%A9". A "/" passes unchanged, so a whole path can be
        // encoded at once.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u <= 32 || u >= 127 || c == '"' || c == '#' || c == '%' || c == '?' || c == '<' ||
            c == '>') {
            encoded += '%';
            encoded += kHex[u >> 4];
            encoded += kHex[u & 15];
        } else {
            encoded += c;
        }
    }
    return encoded;
}

std::string ExportFileManager::PathName(const Node* note) const {
    if (note == nullptr)
        return {};
    return UnixPath(LocalFileName(note));
}

std::string ExportFileManager::FileNameFor(const Node* note) const {
    return URLEncoded(PathName(note));
}

std::string ExportFileManager::NameOfFile(const Node* note) const {
    if (note == nullptr)
        return {};
    const std::string path = LocalFileName(note);
    const std::size_t colon = path.rfind(':');
    return colon == std::string::npos ? path : path.substr(colon + 1);
}

std::string ExportFileManager::ShortNameFor(const Node* note) const {
    const std::string name = NameOfFile(note);
    // Cuts at the first ".", whereas StripExtension cuts at the last one: "a.b.html" is "a" here,
    // but its children's folder is "a.b".
    return name.substr(0, name.find('.'));
}

std::string ExportFileManager::GetHTMLExtension(const Node* note) const {
    if (note == nullptr)
        return ".html";
    const std::string extension = note->GetHTMLExtension();
    // An extension is part of one name: one that holds a separator or a control would make
    // a path of its own, and one that leaves no room for a name is no extension.
    const bool unsafe = extension.size() >= kLongestName ||
                        std::any_of(extension.begin(), extension.end(), [](char c) {
                            const unsigned char u = static_cast<unsigned char>(c);
                            return c == ':' || c == '/' || u < 32 || u == 127;
                        });
    return unsafe ? DocumentExtension() : extension;
}

std::string ExportFileManager::MakeFileNameFor(const Node* note) const {
    const std::string extension = GetHTMLExtension(note);
    std::string stem = note->ExportFileName();
    // A name of nothing but dots would be hidden, and its children's folder would be the
    // page itself: the note's number names it instead.
    if (stem.find_first_not_of('.') == std::string::npos)
        stem = "note-" + std::to_string(note->GetID().GetID());
    // The stem gives way, not the extension: with ".html" it may take up to 250 bytes.
    return CutTo(stem, kLongestName - extension.size()) + extension;
}

void ExportFileManager::Variation(const Node* note, int i, std::string& name) const {
    const std::string suffix = "_" + std::to_string(i);
    const std::string base = MakeFileNameFor(note);
    const std::size_t dot = base.rfind('.');
    std::string stem = dot == std::string::npos ? base : base.substr(0, dot);
    const std::string extension = dot == std::string::npos ? std::string() : base.substr(dot);
    // The note's limit covers stem and suffix but not the extension. With a limit of 8,
    // "longname.html" and i = 1 give "longna_1.html". The suffix is never shortened, so different
    // values of i give different names, which the search in UniqueFileNameFor relies on.
    const std::size_t most = std::size_t(MaxLength(note));
    if (stem.size() + suffix.size() > most)
        stem = CutTo(stem, most > suffix.size() ? most - suffix.size() : 0);
    stem = CutTo(stem, kLongestName - extension.size() - std::min(suffix.size(), kLongestName));
    name = stem + suffix + extension;
}

// Finds a name but does not reserve it: the caller must add the prefix and name to mNames, or the
// next call can answer the same one. Three notes "a" in one folder become "a.html", "a_1.html" and
// "a_2.html".
void ExportFileManager::UniqueFileNameFor(const Node* note, const std::string& prefix,
                                          std::string& name) const {
    name = MakeFileNameFor(note);
    if (!mNames.contains(prefix + name))
        return;
    // Only names with the document's extension are varied; a note with another extension keeps its
    // plain name even when it is taken.
    if (GetHTMLExtension(note) != DocumentExtension())
        return;
    // Every suffix below the one kept for this stem is taken: names are never given back.
    const std::string key = prefix + '\0' + name + '\0' + std::to_string(MaxLength(note));
    // The length limit is part of the key because it decides how the stem is cut, so a suffix
    // taken under one limit may be free under another.
    int& next = mNextSuffix.try_emplace(key, 1).first->second;
    for (int i = next;; ++i) {
        Variation(note, i, name);
        if (!mNames.contains(prefix + name)) {
            // Stores i itself, not i + 1, since the name is not reserved yet.
            next = i;
            return;
        }
    }
}

std::string ExportFileManager::StripExtension(const std::string& text) const {
    // The extension of the last name of the path: a "." other than the name's first.
    std::string result = text;
    std::size_t end = result.size();
    if (end > 0 && result.back() == ':')
        --end;
    const std::size_t start = end == 0 ? 0 : result.rfind(':', end - 1) + 1;
    // The search starts before a closing ":", and a dot counts only inside the last name.
    // ":A:a1.html:" gives ":A:a1:", ":a.b:c" gives ":a.b:c:", and ":.html" keeps its name as
    // ":.html:". An empty text gives ":", the export folder itself.
    const std::size_t dot = result.rfind('.', end == 0 ? 0 : end - 1);
    if (dot != std::string::npos && dot > start && dot < end)
        result.erase(dot);
    if (result.empty() || result.back() != ':')
        result += ':';
    return result;
}

// May run again at any time: notes that have a path keep it, and their children are still visited,
// so newly added notes are found. In the constructor the virtual calls made from here reach this
// class's own versions.
void ExportFileManager::Initialize() {
    if (mDocument == nullptr)
        return;
    for (const Node* n = mDocument->FirstNode(); n != nullptr; n = n->Brother())
        AddName(n, "");
}

void ExportFileManager::AddName(const Node* top, const std::string& topPrefix) {
    // Depth first in outline order, without recursion: a document may be far deeper than
    // the stack.
    std::vector<std::pair<const Node*, std::string>> pending{{top, topPrefix}};
    std::vector<const Node*> children;
    while (!pending.empty()) {
        auto [note, prefix] = std::move(pending.back());
        pending.pop_back();
        // Skipping a note here skips everything inside it as well.
        if (note == nullptr || !note->IsExportable())
            continue;
        // The prefix is the parent's page path plus ":", which becomes its folder. A top-level "A"
        // starts from "" and gets ":A.html"; its child "a1" comes with ":A.html:", which turns
        // into ":A:", and gets ":A:a1.html".
        const std::string p = StripExtension(prefix);
        std::string path = LocalFileName(note);
        if (path.empty()) {
            std::string name;
            UniqueFileNameFor(note, p, name);
            if (note->CanBeExported() || note->CanExportChildren() || note->CountPictures() > 0) {
                path = p + name;
                mNames.insert(path);
                mPages[note] = path;
            } else {
                // The note gets no page and reserves no name; the path only serves as the folder
                // of its children.
                path = p + name;
            }
        }
        children.clear();
        for (const Node* c = note->Son(); c != nullptr; c = c->Brother())
            children.push_back(c);
        // Pushed last to first, so that the first child is taken from the stack first. The order
        // matters: the earlier of two notes with the same name gets the plain name, the later one
        // the suffix.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.emplace_back(*it, path + ":");
    }
}

std::string ExportFileManager::RelativeURL(const Node* target, const Node* origin,
                                           const std::string& extension) {
    if (target == nullptr)
        Throw_(err_AssertFailed);
    if (target == origin)
        return "#";
    const std::string targetPath = LocalFileName(target);
    const std::string originPath = origin ? LocalFileName(origin) : std::string();
    if (origin == nullptr)
        return URLEncoded(ShortNameFor(target) + extension);
    if (!targetPath.empty() && !originPath.empty()) {
        // From the page's folder to the target's file, as the files lie.
        const std::vector<std::string> from = Components(FolderPart(originPath));
        const std::vector<std::string> to = Components(targetPath);
        std::size_t common = 0;
        // The target's last part is never counted as common, so the link always ends in a file
        // name. With pages that have no extension, going from ":A:a1" to ":A" gives "../A" instead
        // of nothing.
        while (common < from.size() && common + 1 < to.size() && from[common] == to[common])
            ++common;
        std::string url;
        for (std::size_t i = common; i < from.size(); ++i)
            url += "../";
        for (std::size_t i = common; i < to.size(); ++i)
            url += (i > common ? "/" : "") + URLEncoded(to[i]);
        return url;
    }
    // A note without a page: its place in the tree names it.
    const Node* root = mDocument ? mDocument->Root() : nullptr;
    // Climbs from the origin, one "../" a level, until the next father holds the target. With the
    // origin a1 in A lacking a page, and B and its child b1 having theirs, the climb stops at A
    // and the link is "../B/b1" plus the extension.
    const Node* u = origin;
    std::string prefix;
    while (u != nullptr && u != root && u->Father() != nullptr) {
        const Node* parent = u->Father();
        // A father that is the target itself does not end the climb: the page of a note lies
        // beside its folder, not in it.
        if (Inside(target, parent) && parent != target)
            break;
        prefix += "../";
        u = parent;
    }
    std::string path = URLEncoded(ShortNameFor(target));
    for (const Node* t = target; t != nullptr && t != u && t != root;) {
        t = t->Father();
        if (t == nullptr || t == root || (u != nullptr && t == u->Father()))
            break;
        path = URLEncoded(ShortNameFor(t)) + "/" + path;
    }
    return prefix + path + URLEncoded(extension);
}

std::string ExportFileManager::ImageFileName(const Node* note, int index) {
    if (note == nullptr)
        return {};
    // A note added after the last registration gets its path now, as its image is named after its
    // page.
    if (LocalFileName(note).empty())
        Initialize();
    const Prefs* preferences = mDocument ? mDocument->GetPreferences() : nullptr;
    std::string name = ShortNameFor(note);
    if (index > 0)
        name += std::to_string(index);
    return name + (preferences ? preferences : Prefs::Get())->GetImageExtension();
}

std::string ExportFileManager::ImageLocalFileName(const Node* note, int index) {
    if (note == nullptr)
        return {};
    // Must come before LocalFileName below, because it may be what registers the note and gives it
    // a folder.
    const std::string name = ImageFileName(note, index);
    return FolderPart(LocalFileName(note)) + name;
}

std::string ExportFileManager::AuxFileName(const Node* note) {
    if (note == nullptr)
        return {};
    const std::string page = UnixPath(LocalFileName(note));
    const std::size_t slash = page.rfind('/');
    std::string folder = slash == std::string::npos ? std::string() : page.substr(0, slash + 1);
    std::replace(folder.begin(), folder.end(), '/', ':');
    // The folder needs the leading ":" that AddName's prefixes have, since taken names are
    // compared as whole strings. For ":A:a1.html" it is ":A:", for a top-level page ":".
    folder = ":" + folder;
    std::string name;
    UniqueFileNameFor(note, folder, name);
    // Reserved at once, so later searches pass over it; mPages is untouched, and the note's own
    // page path stays as it was.
    mNames.insert(folder + name);
    return folder + name;
}
