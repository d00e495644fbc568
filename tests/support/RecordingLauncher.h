#pragma once
// Stands in for the desktop's opener while it lives, keeping a copy of every address that
// would have been opened.

#include "platform/Browser.h"

#include <string>
#include <vector>

namespace testsupport {

class StRecordingLauncher : public Browser::Launcher {
public:
    StRecordingLauncher() : mOld(Browser::SetLauncher(this)) {}
    ~StRecordingLauncher() override { Browser::SetLauncher(mOld); }
    StRecordingLauncher(const StRecordingLauncher&) = delete;
    StRecordingLauncher& operator=(const StRecordingLauncher&) = delete;

    void Open(const std::string& target) override { opened.push_back(target); }

    std::vector<std::string> opened;

private:
    Browser::Launcher* mOld;
};

} // namespace testsupport
