/*
 * Turns colour texts into colours from a table of names, with modifier words that shift a base
 * colour. Get does the main work: it tries the whole text as a name, then looks for the longest
 * tail that gives a base, and applies the words before it through the static HSV helpers. Those
 * helpers return new opaque colours and leave the table alone, so only Add and Delete change what
 * Get finds.
 */
#include "document/Colors.h"

#include "foundation/XMLItem.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LException.h"

#include <sstream>
#include <string_view>
#include <vector>

namespace {

const char* const kModifiers[] = {"lightest", "lighter", "light",  "dark",  "darker",
                                  "darkest",  "muted",   "warmer", "cooler"};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

PColor Opaque(PColor c) {
    c.SetAlpha(1.0);
    return c;
}

} // namespace

void Colors::Add(const XMLItem* item) {
    if (item == nullptr)
        Throw_(err_AssertFailed);
    // Goes on to the other Add, so an item also replaces a colour already stored under its name.
    Add(item->Get("name"), item->GetColor("color"));
}

void Colors::Add(const std::string& name, const PColor& colour) {
    mTable[name] = colour.GetRGBColor();
}

bool Colors::Has(const std::string& name) const { return mTable.count(name) != 0; }

bool Colors::Delete(const std::string& name) { return mTable.erase(name) != 0; }

PColor Colors::Get(const std::string& text) const {
    // The exact lookup comes first, so a stored "dark red" wins over darkening "red".
    if (const auto found = mTable.find(text); found != mTable.end())
        return PColor(found->second);
    if (text.empty() || text[0] == '#')
        return PColor(text);
    const std::vector<std::string> words = Words(text);
    if (words.size() < 2)
        return PColor(text);

    // Each word in turn may be a modifier of the words after it, joined with single spaces.
    // The joins are views into one text, so a long run of words costs one pass.
    std::string joined;
    // Offsets are kept, not views, because the joined text may move in memory while it still
    // grows.
    std::vector<std::size_t> starts;
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (i > 1)
            joined += ' ';
        starts.push_back(joined.size());
        joined += words[i];
    }
    PColor c;
    std::size_t modifiers = 0;
    // Tails are tried from longest to shortest. For "dark muted gray" the starts are 0 and 6:
    // "muted gray" is looked up first, then "gray". The last tail always yields a colour, from the
    // table or as plain colour text.
    for (std::size_t k = 0; k < starts.size(); ++k) {
        modifiers = k + 1;
        const std::string_view rest = std::string_view(joined).substr(starts[k]);
        if (const auto found = mTable.find(rest); found != mTable.end()) {
            c = PColor(found->second);
            break;
        }
        if (rest[0] == '#' || k + 1 == starts.size()) {
            c = PColor(std::string(rest));
            break;
        }
    }
    // Applied from the word nearest the base outwards: "dark muted gray" is muted first and
    // darkened second. A word that is no modifier changes nothing.
    for (std::size_t i = modifiers; i-- > 0;) {
        const std::string& word = words[i];
        if (word == "dark")
            c = Darker(c, 1);
        else if (word == "darker")
            c = Darker(c, 2);
        else if (word == "darkest")
            c = Darker(c, 3);
        else if (word == "light")
            c = Lighter(c, 1);
        else if (word == "lighter")
            c = Lighter(c, 2);
        else if (word == "lightest")
            c = Lighter(c, 3);
        else if (word == "muted")
            c = Desaturate(c);
        else if (word == "warmer")
            c = Warmer(c);
        else if (word == "cooler")
            c = Cooler(c);
    }
    return c;
}

void Colors::BuildMenu(SMenu* menu) const {
    if (menu == nullptr)
        Throw_(err_AssertFailed);
    menu->Clear();
    menu->Add("normal", 0);
    menu->Add("custom", 0);
    menu->AddSeparator();
    for (const auto& [name, colour] : mTable)
        if (name != "normal")
            menu->AddUTF(name, 0);
}

std::string Colors::GetColorModifier(const std::string& text) const {
    std::istringstream in(text);
    std::string first;
    in >> first;
    for (const char* modifier : kModifiers)
        if (first == modifier)
            return first;
    return {};
}

PColor Colors::Darker(const PColor& c, int n) {
    double h, s, v;
    c.ToHSV(h, s, v);
    // Divides the brightness by 1.5, 2.5 or 3.5 for n of 1, 2 or 3; a brightness of 75 at n = 1
    // becomes 50.
    return Opaque(PColor::HSV(h, s, v / (n + 0.5)));
}

PColor Colors::Lighter(const PColor& c, int n) {
    double h, s, v;
    c.ToHSV(h, s, v);
    // Shrinks both the saturation and the distance to full brightness: at n = 1, s 80 and v 60
    // become 40 and 80.
    return Opaque(PColor::HSV(h, s / (n + 1), 100 - (100 - v) / (n + 1)));
}

PColor Colors::Desaturate(const PColor& c) {
    double h, s, v;
    c.ToHSV(h, s, v);
    return Opaque(PColor::HSV(h, s * 0.25, v));
}

PColor Colors::Warmer(const PColor& c) {
    double h, s, v;
    c.ToHSV(h, s, v);
    h -= 10;
    // Keeps the hue on the circle: 5 becomes -5 and then 355.
    if (h < 0)
        h += 360;
    return Opaque(PColor::HSV(h, s, v));
}

PColor Colors::Cooler(const PColor& c) {
    double h, s, v;
    c.ToHSV(h, s, v);
    return Opaque(PColor::HSV(h + 10, s, v));
}
