// Badge images are files the user puts in the badges folder: loading, drawing and
// thumbnailing one must never fault, whatever the file holds.

#include "platform/PNGImage.h"
#include "platform/QuartzDC.h"
#include "platform/SRect.h"
#include "toolbox/gfx/CGContext.h"
#include "toolbox/sys/Locations.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// An application bundle of its own, whose resources hold the image under test; removed when
// the run ends.
struct Bundle {
    Bundle() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qffuzz.XXXXXX").string();
        root = ::mkdtemp(pattern.data()) ? pattern : std::string();
        const std::string contents = root + "/Quillfern.app/Contents";
        std::filesystem::create_directories(contents + "/MacOS");
        std::filesystem::create_directories(contents + "/Resources");
        std::ofstream(contents + "/MacOS/quillfern") << "";
        toolbox::Locations::SetApplicationPath(contents + "/MacOS/quillfern");
        image = contents + "/Resources/image.png";
    }
    ~Bundle() {
        std::error_code ignored;
        if (!root.empty())
            std::filesystem::remove_all(root, ignored);
    }
    std::string root, image;
};

const std::string& ImagePath() {
    static const Bundle bundle;
    return bundle.image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(ImagePath(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    PNGImage image("image.png");
    CGImage* thumbnail = image.CreateThumbnail();
    CGImageRelease(thumbnail);
    CGContext* cg = CGContext::CreateBitmap(32, 32);
    {
        QuartzDC dc(cg);
        image.Draw(&dc, SRect(2, 2, 30, 20));
    }
    CGContextRelease(cg);
    return 0;
}
