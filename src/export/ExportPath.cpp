/*
 * Turns a colon path into a native one and refuses what would land outside the export folder once
 * links are followed. Split rejects bad names first; the resolver then walks down from the folder,
 * comparing real paths with the folder's own. Folders found inside are remembered, so a resolver
 * belongs to one folder.
 */
#include "export/ExportPath.h"

#include "toolbox/sys/SafeSave.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace ExportPath {
namespace {

bool RealPath(const std::string& path, std::string& real) {
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer) == nullptr)
        return false;
    real = buffer;
    return true;
}

// The slash keeps out neighbours that begin alike: with root "/a/out", "/a/out2/x" is outside.
bool Inside(const std::string& real, const std::string& root) {
    if (real == root)
        return true;
    const std::string prefix = root == "/" ? root : root + "/";
    return real.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

bool Split(const std::string& relative, std::vector<std::string>& components) {
    components.clear();
    std::size_t begin = relative.size() > 0 && relative.front() == ':' ? 1 : 0;
    std::size_t end = relative.size();
    if (end > begin && relative.back() == ':')
        --end;
    if (end <= begin)
        return false;
    // For ":A:b.html" begin is 1 and end 9, giving "A" and "b.html". The test is <= so that an
    // empty last component is still seen: "A::" is refused.
    while (begin <= end) {
        std::size_t next = relative.find(':', begin);
        if (next == std::string::npos || next > end)
            next = end;
        const std::string part = relative.substr(begin, next - begin);
        if (part.empty() || part == "." || part == ".." ||
            part.find_first_of(std::string("/\0", 2)) != std::string::npos)
            return false;
        components.push_back(part);
        begin = next + 1;
    }
    return true;
}

OSErr Resolve(const std::string& folder, const std::string& relative, std::string& native) {
    return Resolver(folder).Resolve(relative, native);
}

OSErr Resolver::Resolve(const std::string& relative, std::string& native) {
    std::vector<std::string> components;
    if (!Split(relative, components))
        return bdNamErr;
    if (mRealFolder.empty() && !RealPath(mFolder, mRealFolder))
        return fnfErr;
    std::string path = mFolder;
    for (std::size_t i = 0; i < components.size(); ++i) {
        path += (path.empty() || path.back() != '/' ? "/" : "") + components[i];
        if (mInside.contains(path))
            continue;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0)
            break; // what follows does not exist yet, and is made as plain folders and files
        const bool last = i + 1 == components.size();
        // lstat does not follow links, so a link never passes as a plain file here.
        if (last && S_ISREG(st.st_mode))
            break; // a plain file in a folder found inside
        std::string real;
        if (!RealPath(path, real)) {
            // A link to nothing: a save writes through it to where it points.
            std::string target;
            if (toolbox::SafeSave::Target(path, target) != noErr)
                return bdNamErr;
            const std::size_t slash = target.rfind('/');
            const std::string parent = slash == 0 ? "/" : target.substr(0, slash);
            if (!RealPath(parent, real) || !Inside(real, mRealFolder))
                return bdNamErr;
            continue;
        }
        // A link back to the export folder itself is refused too.
        if (!Inside(real, mRealFolder) || real == mRealFolder)
            return bdNamErr;
        // A link to a folder is not a directory to lstat, so it is not remembered and is followed
        // again next time.
        if (S_ISDIR(st.st_mode))
            mInside.insert(path);
    }
    native = path;
    return noErr;
}

} // namespace ExportPath
