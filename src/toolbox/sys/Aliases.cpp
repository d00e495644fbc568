/*
 * Stores an item in a handle as a four-byte tag, its absolute path, a NUL and, when a starting
 * file is given, its path relative to that file's folder. Resolve splits the bytes at the NUL and
 * tries the relative path first. The layout is known to New and Resolve alone, so the two must
 * change together.
 */
#include "toolbox/sys/Aliases.h"

#include "toolbox/sys/FileManager.h"
#include "toolbox/sys/Memory.h"

#include <vector>

namespace toolbox {
namespace {

constexpr char kMagic[4] = {'Q', 'f', 'A', 'l'};

// Empty pieces are dropped, so "/a//b/" gives "a" and "b", the same as "/a/b".
std::vector<std::string> Components(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at < path.size()) {
        std::size_t slash = path.find('/', at);
        if (slash == std::string::npos)
            slash = path.size();
        if (slash > at)
            parts.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    return parts;
}

// The path of target as seen from the folder `from` lies in.
std::string RelativePath(const FSSpec& from, const std::string& target) {
    // From the folder /a/b to /a/c/d one part is common; b costs one "../" and the rest follows,
    // giving "../c/d".
    const auto base = Components(from.parent);
    const auto parts = Components(target);
    std::size_t common = 0;
    while (common < base.size() && common < parts.size() && base[common] == parts[common])
        ++common;
    std::string relative;
    for (std::size_t i = common; i < base.size(); ++i)
        relative += "../";
    for (std::size_t i = common; i < parts.size(); ++i)
        relative += parts[i] + (i + 1 < parts.size() ? "/" : "");
    return relative;
}

} // namespace

AliasHandle Aliases::New(const FSSpec* from, const FSSpec& target) {
    const std::string path = target.Path();
    std::string bytes(kMagic, 4);
    bytes += path;
    bytes += '\0';
    if (from != nullptr)
        bytes += RelativePath(*from, path);
    return reinterpret_cast<AliasHandle>(NewHandleFrom(bytes));
}

void Aliases::Dispose(AliasHandle alias) { DisposeHandle(reinterpret_cast<Handle>(alias)); }

OSErr Aliases::Resolve(const FSSpec* from, AliasHandle alias, FSSpec& target) {
    if (alias == nullptr)
        return fnfErr;
    const std::string bytes = HandleToString(reinterpret_cast<Handle>(alias));
    // The tag and the NUL make five bytes, the least New can write.
    if (bytes.size() < 5 || bytes.compare(0, 4, kMagic, 4) != 0)
        return paramErr;
    const std::size_t end = bytes.find('\0', 4);
    if (end == std::string::npos)
        return paramErr;
    const std::string absolute = bytes.substr(4, end - 4);
    const std::string relative = bytes.substr(end + 1);
    if (from != nullptr && !relative.empty()) {
        // Starts at the folder `from` lies in now, so an item that moved along with it is found in
        // its new place.
        const std::string moved = FSSpec{from->parent, relative}.Path();
        if (FileManager::Exists(moved)) {
            target = FSSpec::FromPath(moved);
            return noErr;
        }
    }
    if (absolute.empty() || absolute[0] != '/' || !FileManager::Exists(absolute))
        return fnfErr;
    target = FSSpec::FromPath(absolute);
    return noErr;
}

} // namespace toolbox
