#pragma once
// Reads the resources of a resource fork, in the classic layout: a header, the data of every
// resource, and the map of types and references. A fork that does not hold together reads as
// one without resources.

#include "toolbox/framework/MacTypes.h"

#include <optional>
#include <string>

namespace toolbox {

class ResourceFork {
public:
    explicit ResourceFork(std::string bytes) : mBytes(std::move(bytes)) {}

    // The data of the resource of that type and id; none when the fork has no such resource.
    std::optional<std::string> Get(ResType type, ResIDT id) const;

private:
    std::string mBytes;
};

} // namespace toolbox
