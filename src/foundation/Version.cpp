/*
 * Builds three-part version numbers from dotted text or from the bytes of a "vers" resource, then
 * orders and prints them. Both routes fill the same base members, so a resource version compares
 * like any other. The six operators all rest on the virtual compare, which leaves the ordering
 * itself to CompareParts.
 */
#include "foundation/Version.h"

#include "foundation/ArgList.h"
#include "foundation/CharacterClass.h"
#include "toolbox/framework/ResourceStore.h"

#include <algorithm>
#include <climits>
#include <ostream>

Version::Version() = default;

Version::Version(int major, int minor, int fix)
    : mMajor(static_cast<unsigned char>(major)), mMinor(static_cast<unsigned char>(minor)),
      mFix(static_cast<unsigned char>(fix)) {}

Version::Version(const std::string& text) {
    const ArgList parts(text, '.', false);
    mMajor = static_cast<unsigned char>(parse(parts, 0));
    mMinor = static_cast<unsigned char>(parse(parts, 1));
    mFix = static_cast<unsigned char>(parse(parts, 2));
}

Version::~Version() = default;

int Version::compare(const Version& other) const {
    const long mine[] = {mMajor, mMinor, mFix};
    const long theirs[] = {other.mMajor, other.mMinor, other.mFix};
    return CompareParts(mine, theirs, 3);
}

int Version::CompareParts(const long* mine, const long* theirs, int count) {
    // The first differing part decides: 1.10.0 against 1.9.5 stops at 10 > 9 and gives 1, the fix
    // unread.
    for (int i = 0; i < count; ++i) {
        if (mine[i] != theirs[i])
            return mine[i] < theirs[i] ? -1 : 1;
    }
    return 0;
}

bool Version::operator==(const Version& other) const { return compare(other) == 0; }
bool Version::operator>(const Version& other) const { return compare(other) > 0; }
bool Version::operator<(const Version& other) const { return compare(other) < 0; }
bool Version::operator>=(const Version& other) const { return compare(other) >= 0; }
bool Version::operator<=(const Version& other) const { return compare(other) <= 0; }
bool Version::operator!=(const Version& other) const { return compare(other) != 0; }

int Version::Major() const { return mMajor; }
int Version::Minor() const { return mMinor; }
int Version::Fix() const { return mFix; }

int Version::parse(const ArgList& list, int index) {
    const std::string item = list.at(index);
    std::size_t i = 0;
    while (i < item.size() && ascii::IsSpace(static_cast<unsigned char>(item[i])))
        ++i;
    bool negative = false;
    if (i < item.size() && (item[i] == '-' || item[i] == '+'))
        negative = item[i++] == '-';
    long long value = 0;
    // Reading stops at the first non-digit, so "12b3" gives 12. Capping at each step keeps value *
    // 10 + 9 within long long however many digits follow.
    for (; i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (item[i] - '0'), INT_MAX);
    return int(negative ? -value : value);
}

// The accessors return int; the unsigned char members themselves would print as characters.
std::ostream& operator<<(std::ostream& out, const Version& version) {
    return out << version.Major() << '.' << version.Minor() << '.' << version.Fix();
}

VersionResource::VersionResource(short id) {
    const std::string* data = toolbox::ResourceStore::Get().FindResource(FourCC("vers"), id);
    if (data == nullptr)
        return;
    // Read what the data holds and no further.
    auto byte = [&](std::size_t i) -> unsigned char {
        return i < data->size() ? static_cast<unsigned char>((*data)[i]) : 0;
    };
    auto text = [&](std::size_t at) -> std::string {
        if (at >= data->size())
            return {};
        // A length byte precedes the characters. Since at is below the size, at + 1 is a valid
        // start, and substr cuts an overlong length at the data's end.
        return data->substr(at + 1, byte(at));
    };
    mMajor = byte(0);
    mMinorAndFix = byte(1);
    mStage = byte(2);
    mNonRelease = byte(3);
    mRegion = static_cast<unsigned short>((byte(4) << 8) | byte(5));
    const std::string shortText = text(6);
    mShortVersion = shortText;
    // The second text follows the first: with a short text of 3 characters its length byte is at
    // 10.
    mLongVersion = text(6 + 1 + shortText.size());
    // One digit per half byte: 0x25 gives minor 2, fix 5.
    mMinor = mMinorAndFix >> 4;
    mFix = mMinorAndFix & 0x0F;
}

Version VersionResource::AsVersion() const { return Version(mMajor, mMinor, mFix); }
