#pragma once
// Puts one resource into the bytes of a resource fork, replacing one of that type and id,
// and lays the fork out again with every other resource, name and attribute it held.

#include "toolbox/framework/MacTypes.h"

#include "toolbox/sys/ResourceFork.h"

#include <optional>
#include <string>
#include <vector>

namespace toolbox {

class ResourceForkWriter {
public:
    // The new fork; nullopt when the given one is damaged, so that it is never overwritten
    // with less than it held. An empty fork counts as one holding no resources.
    static std::optional<std::string> Replace(const std::string& fork, ResType type, ResIDT id,
                                              const std::string& data);
    // The same for several resources, each with its name and attributes.
    static std::optional<std::string> Replace(const std::string& fork,
                                              const std::vector<ResourceEntry>& resources);
};

} // namespace toolbox
