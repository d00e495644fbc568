#pragma once
// A three-part version number (major, minor, fix) with its ordering and text form, and the
// application's own version as its version resource gives it.

#include "foundation/PString.h"

#include <iosfwd>
#include <string>

class ArgList;

class Version {
public:
    Version();
    Version(int major, int minor, int fix);
    // Three decimal numbers separated by "."; a missing or non-numeric part is 0.
    explicit Version(const std::string& text);
    virtual ~Version();

    // -1, 0 or +1 by major, then minor, then fix.
    virtual int compare(const Version& other) const;
    // -1, 0 or +1 by the first `count` parts of two versions, the most significant first;
    // for versions read by rules of their own, whose parts a Version cannot hold.
    static int CompareParts(const long* mine, const long* theirs, int count);
    virtual bool operator==(const Version& other) const;
    virtual bool operator>(const Version& other) const;
    virtual bool operator<(const Version& other) const;
    virtual bool operator>=(const Version& other) const;
    virtual bool operator<=(const Version& other) const;
    virtual bool operator!=(const Version& other) const;
    virtual int Major() const;
    virtual int Minor() const;
    virtual int Fix() const;
    // The item at index read as a decimal number; 0 when absent or not a number.
    virtual int parse(const ArgList& list, int index);

protected:
    unsigned char mMajor = 0;
    unsigned char mMinorAndFix = 0; // as the version resource packs them: minor high, fix low
    unsigned char mStage = 0;
    unsigned char mNonRelease = 0;
    unsigned char mMinor = 0;
    unsigned char mFix = 0;
    unsigned short mRegion = 0;
};

std::ostream& operator<<(std::ostream& out, const Version& version);

class VersionResource : public Version {
public:
    // The application's version resource of that id; 0.0.0 and empty texts when it has none.
    explicit VersionResource(short id = 1);

    Version AsVersion() const;
    int Stage() const { return mStage; }
    int NonRelease() const { return mNonRelease; }
    int Region() const { return mRegion; }
    const PString& ShortVersion() const { return mShortVersion; }
    const PString& LongVersion() const { return mLongVersion; }

private:
    PString mShortVersion;
    PString mLongVersion;
};
