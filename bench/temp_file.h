#pragma once
// A temporary file of a benchmark's own holding given bytes, removed with the object.

#include <fstream>
#include <string>
#include <unistd.h>

namespace bench {

class StTempFile {
public:
    explicit StTempFile(const std::string& bytes) {
        mPath = "/tmp/qfbench.XXXXXX";
        ::close(::mkstemp(mPath.data()));
        std::ofstream(mPath, std::ios::binary) << bytes;
    }
    ~StTempFile() { ::unlink(mPath.c_str()); }
    StTempFile(const StTempFile&) = delete;
    StTempFile& operator=(const StTempFile&) = delete;

    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};

} // namespace bench
