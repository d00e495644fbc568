#pragma once
// An exported site held against the one written down by hand: every file below a folder by
// its relative path, and the first differing line of each page reported as a test failure.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace testsupport {

inline std::map<std::string, std::string> FilesBelow(const std::string& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[fs::relative(entry.path(), folder).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    return files;
}

// The first line where two texts differ, counted from 1; 0 when they are equal.
inline int FirstDifferentLine(const std::string& a, const std::string& b) {
    // Pages made from template notes break their lines with carriage returns.
    std::istringstream x(a), y(b);
    std::string p, q;
    for (int line = 1;; ++line) {
        const bool more = bool(std::getline(x, p, '\r'));
        const bool other = bool(std::getline(y, q, '\r'));
        if (!more && !other)
            return 0;
        if (more != other || p != q)
            return line;
    }
}

// The site holds exactly the expected files, byte for byte; each difference is one failure
// naming the file and its line.
inline void ExpectSameSite(const std::string& expectedFolder, const std::string& site) {
    const auto expected = FilesBelow(expectedFolder);
    const auto written = FilesBelow(site);
    for (const auto& [name, bytes] : expected) {
        const auto it = written.find(name);
        if (it == written.end()) {
            ADD_FAILURE() << name << " was not written";
            continue;
        }
        if (const int line = FirstDifferentLine(bytes, it->second))
            ADD_FAILURE() << name << " differs at line " << line << ":\n" << it->second;
    }
    for (const auto& [name, bytes] : written)
        EXPECT_TRUE(expected.contains(name)) << name << " should not have been written";
}

// Every page of the site is HTML without errors, as the checker sees it.
inline void ExpectTidyPages(const std::string& site) {
    for (const auto& [name, bytes] : FilesBelow(site)) {
        const std::string command = "tidy -errors -quiet '" + site + "/" + name + "' 2>/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << name;
        EXPECT_LT(WEXITSTATUS(status), 2) << name;
    }
}

} // namespace testsupport
