/*
 * Writes the major number, the minor number or the short version string, all taken from one
 * version resource.
 */
#include "export/codes/MarkupVersion.h"

#include "foundation/UnicodeString.h"
#include "foundation/Version.h"

std::string MarkupVersion::ExportValue(const Node*, const ExportTemplate*) {
    const VersionResource version(1);
    const std::string word = mItems.at(0);
    // The word must match exactly; another word falls through to the short version.
    if (mItems.size() > 0 && word == "major")
        return std::to_string(version.Major());
    if (mItems.size() > 0 && word == "minor")
        return std::to_string(version.Minor());
    // The version record holds Mac Roman; pages hold UTF-8.
    return UnicodeString::UTF8FromMacRoman(version.ShortVersion().c_str());
}
