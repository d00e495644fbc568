/*
 * Fills one shared list of creator codes and names and hands it out as a copy. Initialize reads
 * the helper file through HelpersReader, whose Finish replaces the list's content, and Default
 * puts in the built-in entries when the reading throws. Codes and names sit in two parallel
 * vectors that Add and Clear change together, so one index serves both.
 */
#include "app/Helpers.h"

#include "foundation/SFile.h"
#include "foundation/UnicodeString.h"
#include "foundation/XMLItem.h"

#include <sstream>

Helpers Helpers::html;
bool Helpers::sInitialized = false;

void Helpers::Initialize() {
    if (sInitialized)
        return;
    // Set before the file is looked for, so a missing file leaves the list empty and later calls
    // do not look again.
    sInitialized = true;
    SFile file = SFile::ConfigFile("html_helpers.xml");
    if (!file.Exists())
        return;
    try {
        const std::string text = file.Read(); // throws when the file cannot be read
        std::istringstream in(text);
        HelpersReader reader(html);
        reader.Parse(in, long(text.size()));
    } catch (...) {
        Default();
    }
}

Helpers Helpers::ForHTML() {
    Initialize();
    return html;
}

void Helpers::Default() {
    static const struct {
        const char* name;
        OSType creator;
    } kBuiltIn[] = {
        {"Netscape", FourCC("MOSS")},     {"Internet Explorer", FourCC("MSIE")},
        {"Safari", FourCC("Sfri")},       {"Dreamweaver", FourCC("DmWr")},
        {"Page Spinner", FourCC("JyWs")}, {"Alpha", FourCC("ALFA")},
        {"BBEdit", FourCC("R*ch")},       {"Simple Text", FourCC("ttxt")},
    };
    // Entries left by an interrupted reading go first, so the two sources do not mix.
    html.Clear();
    for (const auto& helper : kBuiltIn)
        html.Add(helper.creator, helper.name);
    sInitialized = true;
}

void Helpers::Clear() {
    mTypes.clear();
    mNames.clear();
}

void Helpers::Add(unsigned long creator, const std::string& name) {
    mTypes.push_back(creator);
    mNames.push_back(name);
}

unsigned long Helpers::GetType(int index) const {
    // An index of -1 or of GetCount() gives 0 instead of reading outside the vector.
    return index >= 0 && index < GetCount() ? mTypes[std::size_t(index)] : 0;
}

std::string Helpers::GetName(int index) const {
    return index >= 0 && index < GetCount() ? mNames[std::size_t(index)] : std::string();
}

unsigned long Helpers::GetType(const std::string& name) const {
    for (std::size_t i = 0; i < mNames.size(); ++i)
        if (mNames[i] == name)
            return mTypes[i];
    return FourCC("????");
}

bool HelpersReader::Finish() {
    mHelpers.Clear();
    if (!GetRoot())
        return false;
    for (const auto& child : GetRoot()->Children()) {
        // Attributes arrive in UTF-8; codes and names are Mac Roman bytes.
        const std::string signature = UnicodeString(child->Get("signature"), true).MacRoman();
        // "ttxt" gives 0x74747874 and "R*" gives 0x522A2020; bytes past the fourth are ignored.
        unsigned long creator = 0;
        // Four bytes, the first the most significant; a shorter signature is padded with blanks.
        for (std::size_t i = 0; i < 4; ++i)
            creator = (creator << 8) |
                      (i < signature.size() ? static_cast<unsigned char>(signature[i]) : ' ');
        mHelpers.Add(creator, UnicodeString(child->Get("name"), true).MacRoman());
    }
    return true;
}
