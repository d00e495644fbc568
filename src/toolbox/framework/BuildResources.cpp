/*
 * Builds the version resource as raw bytes and finds it by type and ID. The data is made once, on
 * the first call of FindBuildResource, which keeps ownership of the string it points to; other
 * types and IDs get null.
 */
#include "toolbox/framework/BuildResources.h"

#include "BuildVersion.h"

#include <algorithm>

namespace toolbox {

namespace {

void AppendPascal(std::string& out, const std::string& text) {
    // The length must fit one byte, so a text of 300 characters is cut to its first 255.
    const std::size_t n = std::min<std::size_t>(text.size(), 255);
    out += char(n);
    out.append(text, 0, n);
}

} // namespace

std::string MakeVersionResource(UInt8 major, UInt8 minor, UInt8 fix, UInt8 stage, UInt8 nonRelease,
                                UInt16 region, const std::string& shortText,
                                const std::string& longText) {
    std::string data;
    data += char(major);
    // Each half holds 0 to 15: minor 4 and fix 2 give 0x42.
    data += char(((minor & 0x0F) << 4) | (fix & 0x0F));
    data += char(stage);
    data += char(nonRelease);
    data += char(region >> 8);
    data += char(region & 0xFF);
    AppendPascal(data, shortText);
    AppendPascal(data, longText);
    return data;
}

const std::string* FindBuildResource(ResType type, ResIDT id) {
    static const std::string version =
        MakeVersionResource(QF_VERSION_MAJOR, QF_VERSION_MINOR, QF_VERSION_PATCH, kFinalStage, 0, 0,
                            QF_VERSION_STRING, "Quillfern " QF_VERSION_STRING);
    if (type == FourCC("vers") && id == 1)
        return &version;
    return nullptr;
}

} // namespace toolbox
