#pragma once
// The interface resources of the source tree, which the text panes' contextual menu needs.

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
