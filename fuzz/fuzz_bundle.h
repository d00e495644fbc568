#pragma once
// An application bundle of a fuzz run's own under the temporary folder, made on first use and
// removed when the run ends: the input goes into one of its resource files, which the code
// under test then finds as the running application's.

#include "toolbox/sys/Locations.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

struct FuzzBundle {
    // `resource` is a path below the bundle's "Resources" folder.
    explicit FuzzBundle(const std::string& resource) {
        std::string pattern = (std::filesystem::temp_directory_path() / "qffuzz.XXXXXX").string();
        root = ::mkdtemp(pattern.data()) ? pattern : std::string();
        const std::string contents = root + "/Quillfern.app/Contents";
        file = contents + "/Resources/" + resource;
        std::filesystem::create_directories(contents + "/MacOS");
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(contents + "/MacOS/quillfern") << "";
        toolbox::Locations::SetApplicationPath(contents + "/MacOS/quillfern");
    }
    ~FuzzBundle() {
        std::error_code ignored;
        if (!root.empty())
            std::filesystem::remove_all(root, ignored);
    }
    FuzzBundle(const FuzzBundle&) = delete;
    FuzzBundle& operator=(const FuzzBundle&) = delete;

    // Replaces the resource file's bytes with the input.
    void Write(const std::uint8_t* data, std::size_t size) const {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }

    std::string root, file;
};
