#pragma once
// Where a file or folder of an export lands. Every item an export makes, writes, reads to
// compare or deletes is found here, whatever the notes say: a relative colon path (UTF-8,
// ":A:b.html") inside the export folder becomes a native path only when each of its
// components is a plain name and the item, its folders and symbolic links followed, lies
// inside the export folder.

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace ExportPath {

// The components of a relative colon path: one leading ":" and one trailing ":" are the
// path's own; false when a component is empty, "." or "..", or holds "/" or NUL.
bool Split(const std::string& relative, std::vector<std::string>& components);

// The native path of the relative colon path inside the native folder; bdNamErr when a
// component is refused or the item (or the nearest of its folders that exists) resolves
// outside the folder, fnfErr when the folder itself is missing.
OSErr Resolve(const std::string& folder, const std::string& relative, std::string& native);

// Resolve for one export folder, for the length of one export: each folder of the export
// found inside is checked once, and a plain file inside a checked folder needs no more.
class Resolver {
public:
    explicit Resolver(std::string folder) : mFolder(std::move(folder)) {}
    OSErr Resolve(const std::string& relative, std::string& native);

private:
    std::string mFolder;
    std::string mRealFolder;
    std::unordered_set<std::string> mInside;
};

} // namespace ExportPath
