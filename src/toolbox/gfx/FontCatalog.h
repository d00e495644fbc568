#pragma once
// The installed font families, found through fontconfig, with the family numbers the program
// knows them by. Numbers are stable: the classic families have their fixed numbers, any other
// installed family gets one derived from its name, never from the order of the listing.

#include "toolbox/framework/MacTypes.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace toolbox {

// How a face is asked for when text is laid out.
struct FaceRequest {
    std::string family;
    int weight = 400; // CSS-like weights
    bool italic = false;
};

class FontCatalog {
public:
    static constexpr SInt16 kSystemFont = 0;
    static constexpr SInt16 kApplicationFont = 1;
    // The number of a name no installed family has.
    static constexpr SInt16 kUnknownFamily = 1024;
    // What the system and application fonts draw as.
    static const char* const kSystemFamily;

    static FontCatalog& Get();

    // The number of an installed family (names compare without regard to case); none when
    // fontconfig has no family of that name itself.
    std::optional<SInt16> FamilyNumber(const std::string& name) const;
    // The name of a family number; empty for a number that stands for no family.
    std::string FamilyName(SInt16 number) const;
    bool IsInstalled(const std::string& family) const;
    // The number of a family whether installed or not: a name that no installed or classic
    // family has gets a free derived number of its own for the run (clashes settled as for
    // installed families), which FamilyName then answers with the name.
    SInt16 NumberFor(const std::string& name);
    // Every installed family's name, in order of name regardless of case.
    std::vector<std::string> FamilyNames() const;

    // The PostScript name of an installed family's face nearest the weight and slant asked
    // for: upright or not first, then the nearest weight; the regular face by default.
    std::optional<std::string> PostScriptName(const std::string& family, int weight = 400,
                                              bool italic = false) const;
    // The face with that PostScript name, else the name taken as a family to be matched.
    FaceRequest FaceForPostScriptName(const std::string& postScriptName) const;

    // A stable id of the face with that full name; 0 when none has it.
    UInt32 FaceIdByFullName(const std::string& fullName) const;
    // The number of the family that holds the face of that id; none for an unknown id.
    std::optional<SInt16> FamilyOfFace(UInt32 faceId) const;

    // The family fontconfig gives for the generic sans-serif.
    const std::string& SansFamily() const { return mSans; }

    // The derived number for a family name, before any clash with another is settled.
    static SInt16 DerivedNumber(const std::string& name);

private:
    FontCatalog();

    struct Face {
        std::string postScriptName;
        std::string fullName;
        int weight;
        bool italic;
    };
    struct Family {
        std::string name;
        SInt16 number;
        std::vector<Face> faces;
    };
    const Family* Find(const std::string& name) const;

    std::map<std::string, Family> mFamilies; // by lower-case name
    std::map<SInt16, std::string> mByNumber; // installed families by number
    std::map<std::string, SInt16> mMissing;  // families not installed, by lower-case name
    std::map<SInt16, std::string> mMissingByNumber;
    std::string mSans;
};

} // namespace toolbox
