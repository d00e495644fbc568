#pragma once
// Resources that the build makes from the project's settings rather than data files: the
// application's version resource ('vers' 1).

#include "toolbox/framework/MacTypes.h"

#include <string>

namespace toolbox {

// Release stages of a version resource.
enum : UInt8 {
    kDevelopStage = 0x20,
    kAlphaStage = 0x40,
    kBetaStage = 0x60,
    kFinalStage = 0x80,
};

// A version resource's data: major, minor and fix in one byte of two halves, stage,
// non-release number, region code (big-endian), then the short and long version texts,
// length-prefixed.
std::string MakeVersionResource(UInt8 major, UInt8 minor, UInt8 fix, UInt8 stage, UInt8 nonRelease,
                                UInt16 region, const std::string& shortText,
                                const std::string& longText);

const std::string* FindBuildResource(ResType type, ResIDT id);

} // namespace toolbox
