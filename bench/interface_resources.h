#pragma once
// The interface resources of the source tree (menus, strings), for benchmarks whose panes
// build their menus as they are made.

#include "platform/ResourceReader.h"

#include <string>

namespace bench {

inline void LoadInterface() {
    static const bool loaded = [] {
        std::string folder = __FILE__;
        folder.erase(folder.find_last_of('/') + 1);
        return LoadResources(folder + "../resources/Resources/interface");
    }();
    (void)loaded;
}

} // namespace bench
