/*
 * Lists the installed fonts once through fontconfig and answers questions about families, faces
 * and their numbers. The constructor groups faces under lower-cased family names, sorts them, then
 * hands out numbers, and the lookups read the resulting maps. Those maps stay unchanged
 * afterwards; only the two maps for names that are not installed grow, as NumberFor meets new
 * names. Face ids are not stored but computed from the full name whenever they are needed.
 */
#include "toolbox/gfx/FontCatalog.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

namespace toolbox {

const char* const FontCatalog::kSystemFamily = "Lucida Grande";

namespace {

// The families documents name by their classic numbers.
struct ClassicFamily {
    SInt16 number;
    const char* name;
};
// Also consulted for families that are not installed, so these names and numbers resolve on any
// system.
constexpr ClassicFamily kClassic[] = {
    {2, "New York"},
    {3, "Geneva"},
    {4, "Monaco"},
    {5, "Venice"},
    {6, "London"},
    {7, "Athens"},
    {8, "San Francisco"},
    {9, "Toronto"},
    {11, "Cairo"},
    {12, "Los Angeles"},
    {13, "Zapf Dingbats"},
    {14, "Bookman"},
    {15, "Helvetica Narrow"},
    {16, "Palatino"},
    {18, "Zapf Chancery"},
    {20, "Times"},
    {21, "Helvetica"},
    {22, "Courier"},
    {23, "Symbol"},
    {33, "Avant Garde"},
    {34, "New Century Schlbk"},
};

// Derived numbers run from 1025 to 32767, the SInt16 maximum, which keeps them clear of the
// classic numbers and of kUnknownFamily.
constexpr SInt16 kFirstDerived = FontCatalog::kUnknownFamily + 1;
constexpr SInt16 kLastDerived = 32767;

// Only ASCII letters change, so a UTF-8 name stays whole under any locale.
std::string Lower(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// Derived family numbers and face ids both come from this hash, so changing it changes them all.
// The unsigned cast keeps bytes above 127 from being sign-extended, and the 32-bit multiplication
// is meant to wrap.
std::uint32_t Fnv1a(const std::string& s) {
    std::uint32_t hash = 2166136261u;
    for (char c : s) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// A face's id: never 0, never a family number.
UInt32 FaceId(const std::string& fullName) { return Fnv1a(fullName) | 0x10000u; }

// Tests run from heaviest to lightest, so a weight between two steps falls to the lower one:
// FC_WEIGHT_BOOK lies just under FC_WEIGHT_REGULAR and gives 300.
int CssWeight(int fcWeight) {
    if (fcWeight >= FC_WEIGHT_BLACK)
        return 900;
    if (fcWeight >= FC_WEIGHT_EXTRABOLD)
        return 800;
    if (fcWeight >= FC_WEIGHT_BOLD)
        return 700;
    if (fcWeight >= FC_WEIGHT_DEMIBOLD)
        return 600;
    if (fcWeight >= FC_WEIGHT_MEDIUM)
        return 500;
    if (fcWeight >= FC_WEIGHT_REGULAR)
        return 400;
    if (fcWeight >= FC_WEIGHT_LIGHT)
        return 300;
    return 200;
}

// Returns a copy, because the string fontconfig hands out belongs to the pattern and goes with it.
std::string GetString(FcPattern* p, const char* object, int index = 0) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, object, index, &value) == FcResultMatch && value)
        return reinterpret_cast<const char*>(value);
    return {};
}

} // namespace

// The listing runs on the first call, and fonts installed after that are not seen.
FontCatalog& FontCatalog::Get() {
    static FontCatalog catalog;
    return catalog;
}

// The name is lower-cased first, so spellings that differ in case share a number. The remainder is
// 0 to 31742, which gives 1025 to 32767.
SInt16 FontCatalog::DerivedNumber(const std::string& name) {
    return SInt16(kFirstDerived +
                  Fnv1a(Lower(name)) % std::uint32_t(kLastDerived - kFirstDerived + 1));
}

FontCatalog::FontCatalog() {
    FcInit();
    FcPattern* pattern = FcPatternCreate();
    // Listed fonts carry only the properties named here, so one read in the loop below must be in
    // this set.
    FcObjectSet* objects =
        FcObjectSetBuild(FC_FAMILY, FC_POSTSCRIPT_NAME, FC_FULLNAME, FC_WEIGHT, FC_SLANT, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* font = set->fonts[i];
            // These values stand when the font gives no usable integer for the property.
            int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
            FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(font, FC_SLANT, 0, &slant);
            const Face face{GetString(font, FC_POSTSCRIPT_NAME), GetString(font, FC_FULLNAME),
                            CssWeight(weight), slant != FC_SLANT_ROMAN};
            // A font can carry several family names, and its face is filed under each. The first
            // missing or empty name ends the loop.
            for (int f = 0;; ++f) {
                const std::string family = GetString(font, FC_FAMILY, f);
                if (family.empty())
                    break;
                // A new entry is value-initialised, so its number is 0, which the numbering below
                // reads as not yet assigned.
                Family& entry = mFamilies[Lower(family)];
                if (entry.name.empty())
                    entry.name = family;
                entry.faces.push_back(face);
            }
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);

    // Faces in a fixed order, so that the regular face chosen never depends on the listing.
    for (auto& [key, family] : mFamilies)
        std::sort(family.faces.begin(), family.faces.end(), [](const Face& a, const Face& b) {
            // Upright sorts before italic because false is less than true, then lighter before
            // heavier. Searches that return the first matching face depend on this order.
            return std::tie(a.italic, a.weight, a.postScriptName, a.fullName) <
                   std::tie(b.italic, b.weight, b.postScriptName, b.fullName);
        });

    // Numbers: classic families first, then the others in order of name, a clash moving the
    // later name on to the next free number.
    std::set<SInt16> taken;
    for (const ClassicFamily& c : kClassic) {
        taken.insert(c.number);
        if (auto it = mFamilies.find(Lower(c.name)); it != mFamilies.end()) {
            it->second.number = c.number;
            mByNumber[c.number] = it->second.name;
        }
    }
    // The map runs in key order, so the same set of families gets the same numbers whatever order
    // they were listed in. If two names both derive 5000, the first keeps it and the second gets
    // 5001; after 32767 the search goes on at 1025.
    for (auto& [key, family] : mFamilies) {
        if (family.number != 0)
            continue;
        SInt16 n = DerivedNumber(family.name);
        while (taken.count(n))
            n = n == kLastDerived ? kFirstDerived : SInt16(n + 1);
        taken.insert(n);
        family.number = n;
        mByNumber[n] = family.name;
    }

    // The generic sans-serif as fontconfig resolves it.
    FcPattern* sans = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    // Both substitutions must come before FcFontMatch, which expects a pattern already completed
    // by the configuration and the defaults.
    FcConfigSubstitute(nullptr, sans, FcMatchPattern);
    FcDefaultSubstitute(sans);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, sans, &result)) {
        mSans = GetString(match, FC_FAMILY);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(sans);
    if (mSans.empty())
        mSans = "sans-serif";
}

// The pointer stays valid as long as the catalog, since no family is added or removed after
// construction.
const FontCatalog::Family* FontCatalog::Find(const std::string& name) const {
    auto it = mFamilies.find(Lower(name));
    return it == mFamilies.end() ? nullptr : &it->second;
}

std::optional<SInt16> FontCatalog::FamilyNumber(const std::string& name) const {
    if (const Family* f = Find(name))
        return f->number;
    return std::nullopt;
}

std::string FontCatalog::FamilyName(SInt16 number) const {
    if (number == kSystemFont || number == kApplicationFont)
        return kSystemFamily;
    // Classic names come from the table before the installed map, so they are answered even when
    // the family is not installed.
    for (const ClassicFamily& c : kClassic)
        if (c.number == number)
            return c.name;
    auto it = mByNumber.find(number);
    if (it != mByNumber.end())
        return it->second;
    auto missing = mMissingByNumber.find(number);
    return missing == mMissingByNumber.end() ? std::string() : missing->second;
}

SInt16 FontCatalog::NumberFor(const std::string& name) {
    if (name.empty())
        return kUnknownFamily;
    if (const Family* f = Find(name))
        return f->number;
    // The order matters: an installed family's own number wins, then a classic number, then one
    // handed out earlier in this run, so repeated calls agree.
    const std::string key = Lower(name);
    for (const ClassicFamily& c : kClassic)
        if (Lower(c.name) == key)
            return c.number;
    if (auto it = mMissing.find(key); it != mMissing.end())
        return it->second;
    auto taken = [this](SInt16 n) {
        if (mByNumber.count(n) || mMissingByNumber.count(n))
            return true;
        for (const ClassicFamily& c : kClassic)
            if (c.number == n)
                return true;
        return false;
    };
    SInt16 n = DerivedNumber(name);
    // The bound allows one step for each of the 31743 derived numbers, so the search ends even if
    // none is free.
    for (int tries = 0; taken(n) && tries <= kLastDerived - kFirstDerived; ++tries)
        n = n == kLastDerived ? kFirstDerived : SInt16(n + 1);
    mMissing[key] = n;
    // Keeps the spelling of the first request; later ones that differ only in case return earlier
    // with the same number.
    mMissingByNumber[n] = name;
    return n;
}

bool FontCatalog::IsInstalled(const std::string& family) const { return Find(family) != nullptr; }

std::vector<std::string> FontCatalog::FamilyNames() const {
    std::vector<std::string> names;
    for (const auto& [key, family] : mFamilies)
        names.push_back(family.name);
    return names;
}

std::optional<std::string> FontCatalog::PostScriptName(const std::string& family, int weight,
                                                       bool italic) const {
    const Family* f = Find(family);
    if (!f)
        return std::nullopt;
    // The shortest name first among equals.
    auto rank = [weight, italic](const Face& face) {
        // Compared left to right, so a slant mismatch outweighs any weight difference: for 700
        // upright, an upright 400 beats an italic 700. For 600, faces of 500 and 700 tie at 100
        // apart and the shorter name wins. The name itself comes last to make the choice definite.
        return std::make_tuple(face.italic != italic, std::abs(face.weight - weight),
                               face.postScriptName.size(), face.postScriptName);
    };
    const Face* best = nullptr;
    for (const Face& face : f->faces)
        if (!face.postScriptName.empty() && (!best || rank(face) < rank(*best)))
            best = &face;
    if (!best)
        return std::nullopt;
    return best->postScriptName;
}

// The match is exact, case included. A face filed under several families is reported under the
// first in key order.
FaceRequest FontCatalog::FaceForPostScriptName(const std::string& postScriptName) const {
    for (const auto& [key, family] : mFamilies)
        for (const Face& face : family.faces)
            if (face.postScriptName == postScriptName)
                return {family.name, face.weight, face.italic};
    return {postScriptName, 400, false};
}

// The id is the hash of the full name with bit 16 set, so it is at least 65536, beyond any SInt16
// family number, and 0 is free to mean no face.
UInt32 FontCatalog::FaceIdByFullName(const std::string& fullName) const {
    for (const auto& [key, family] : mFamilies)
        for (const Face& face : family.faces)
            if (!face.fullName.empty() && face.fullName == fullName)
                return FaceId(fullName);
    return 0;
}

std::optional<SInt16> FontCatalog::FamilyOfFace(UInt32 faceId) const {
    if (faceId == 0)
        return std::nullopt;
    // An id cannot be turned back into a name, so each face's id is computed again and compared.
    // If two full names share an id, the first family in key order is returned.
    for (const auto& [key, family] : mFamilies)
        for (const Face& face : family.faces)
            if (!face.fullName.empty() && FaceId(face.fullName) == faceId)
                return family.number;
    return std::nullopt;
}

} // namespace toolbox
