/*
 * Each answer is read from one version resource object, built on first use and kept for the run,
 * so the numbers and the texts come from the same source.
 */
#include "app/VersionInfo.h"

namespace {

const VersionResource& Resource() {
    static const VersionResource resource(1);
    return resource;
}

} // namespace

Version VersionInfo::GetVersion() { return Resource().AsVersion(); }

std::string VersionInfo::ShortVersionString() { return Resource().ShortVersion().c_str(); }

std::string VersionInfo::VersionString() { return "version " + ShortVersionString(); }

int VersionInfo::MajorVersion() { return Resource().Major(); }

int VersionInfo::MinorVersion() { return Resource().Minor(); }

int VersionInfo::Release() { return Resource().Fix(); }
