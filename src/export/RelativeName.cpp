#include "export/RelativeName.h"

namespace RelativeName {

bool StaysInside(const std::string& name) {
    if (name.empty() || name.front() == '/')
        return false;
    // A colon path is relative only when it begins with one; otherwise it names a volume.
    const auto colon = name.find(':');
    if (colon != std::string::npos && colon != 0)
        return false;
    std::size_t at = colon == 0 ? 1 : 0;
    while (at <= name.size()) {
        const std::size_t next = name.find_first_of(":/", at);
        const std::string part = name.substr(at, next == std::string::npos ? next : next - at);
        if (part.empty() || part == ".." || part == ".")
            return false;
        if (next == std::string::npos)
            break;
        at = next + 1;
    }
    return true;
}

} // namespace RelativeName
