#pragma once
// Where a file or folder of an export lands. Every item an export makes, writes, reads to
// compare or deletes is found here, whatever the notes say: a relative colon path (UTF-8,
// ":A:b.html") inside the export folder becomes a native path only when each of its
// components is a plain name and the item, its folders and symbolic links followed, lies
// inside the export folder.

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <vector>

namespace ExportPath {

// The components of a relative colon path: one leading ":" and one trailing ":" are the
// path's own; false when a component is empty, "." or "..", or holds "/" or NUL.
bool Split(const std::string& relative, std::vector<std::string>& components);

// The native path of the relative colon path inside the native folder; bdNamErr when a
// component is refused or the item (or the nearest of its folders that exists) resolves
// outside the folder, fnfErr when the folder itself is missing.
OSErr Resolve(const std::string& folder, const std::string& relative, std::string& native);

} // namespace ExportPath
