#pragma once
// A fresh folder for one test, removed with everything in it at the end; and helpers that
// read and write files there without going through the code under test.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "toolbox/sys/Locations.h"

namespace testsupport {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qftest.XXXXXX").string();
        mPath = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return mPath; }
    std::string operator/(const std::string& name) const { return mPath + "/" + name; }

private:
    std::string mPath;
};

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// Sets an environment variable for a scope and puts the old value back.
class StEnv {
public:
    StEnv(const char* name, const std::string& value) : mName(name) {
        if (const char* old = std::getenv(name)) {
            mHad = true;
            mOld = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~StEnv() {
        if (mHad)
            ::setenv(mName, mOld.c_str(), 1);
        else
            ::unsetenv(mName);
    }
    StEnv(const StEnv&) = delete;
    StEnv& operator=(const StEnv&) = delete;

private:
    const char* mName;
    bool mHad = false;
    std::string mOld;
};

} // namespace testsupport

namespace testsupport {

// A home folder of its own, with every XDG location below it, for one test.
class StFakeHome {
public:
    StFakeHome()
        : mHome("HOME", mRoot / "home"), mData("XDG_DATA_HOME", mRoot / "home/.local/share"),
          mConfig("XDG_CONFIG_HOME", mRoot / "home/.config"),
          mDataDirs("XDG_DATA_DIRS", mRoot / "machine/share"),
          mConfigDirs("XDG_CONFIG_DIRS", mRoot / "machine/xdg"),
          mRuntime("XDG_RUNTIME_DIR", mRoot / "run") {
        for (const char* dir : {"home", "machine", "run"})
            std::filesystem::create_directories(mRoot / dir);
    }

    std::string Home() const { return mRoot / "home"; }
    std::string Machine() const { return mRoot / "machine"; }
    std::string Run() const { return mRoot / "run"; }
    const TempFolder& Root() const { return mRoot; }

private:
    TempFolder mRoot;
    StEnv mHome, mData, mConfig, mDataDirs, mConfigDirs, mRuntime;
};

// The application laid out as shipped (its executable, "config" beside it, "Resources" with
// "badges" above), under a home of its own, as the running application for one test.
class StFakeApplication {
public:
    StFakeApplication() : mBundle(mHome.Root() / "Quillfern.app/Contents") {
        std::filesystem::create_directories(mBundle + "/MacOS/config");
        std::filesystem::create_directories(mBundle + "/Resources/badges");
        WriteFile(mBundle + "/MacOS/quillfern", "");
        toolbox::Locations::SetApplicationPath(mBundle + "/MacOS/quillfern");
    }
    ~StFakeApplication() { toolbox::Locations::SetApplicationPath({}); }
    StFakeApplication(const StFakeApplication&) = delete;
    StFakeApplication& operator=(const StFakeApplication&) = delete;

    const StFakeHome& Home() const { return mHome; }
    // The bundle's "Contents" folder.
    const std::string& Bundle() const { return mBundle; }

private:
    StFakeHome mHome;
    std::string mBundle;
};

} // namespace testsupport
