#pragma once
// Reads one resource out of the bytes of a resource fork. The fork comes from files, so every
// offset and length is checked against what is there.

#include "toolbox/framework/MacTypes.h"

#include <cstddef>
#include <optional>
#include <string>

#include <vector>

namespace toolbox {

// One resource of a fork as it is stored there.
struct ResourceEntry {
    ResType type = 0;
    ResIDT id = 0;
    UInt8 attributes = 0;
    std::optional<std::string> name;
    std::string data;
};

class ResourceFork {
public:
    // Every resource of the fork, type by type and each type's in reference order; nullopt
    // when the fork is damaged. An empty fork holds none.
    static std::optional<std::vector<ResourceEntry>> List(const std::string& fork);
    // The data of the resource of that type and id; nullopt when the fork does not hold it
    // or is damaged on the way to it.
    static std::optional<std::string> Find(const std::string& fork, ResType type, ResIDT id);
    // The same for the index-th resource of the type (from 1) in the fork's reference order.
    static std::optional<std::string> FindIndexed(const std::string& fork, ResType type,
                                                  std::size_t index);
};

} // namespace toolbox
