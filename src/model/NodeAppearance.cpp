// How a note looks and how it is exported, as the views, exporters and palettes ask it:
// read from the document's preferences and a few of the note's own attributes.

#include "model/Node.h"

#include "app/Config.h"
#include "app/Prefs.h"
#include "foundation/SetList.h"
#include "foundation/UnicodeString.h"
#include "hypertext/FablegroveColorAttribute.h"
#include "hypertext/Hypertext.h"
#include "model/Content.h"
#include "model/StyleElement.h"
#include "model/Value.h"
#include "platform/PColor.h"
#include "platform/SMenu.h"
#include "toolbox/sys/UTF8Characters.h"

#include <cmath>
#include <set>

namespace {

// Rounded to the nearest whole number, halves away from zero.
int Scaled(const Node& note, const char* percentName, int base) {
    // The attribute holds a percentage: 150 with a base of 12 gives 1.5 * 12 = 18.
    double f = note.GetLong(percentName) / 100.0;
    // A percentage below 1, zero and negative numbers included, counts as 100, so such a note
    // keeps the base size instead of shrinking to nothing.
    if (f < 0.01)
        f = 1.0;
    return int(std::lround(f * base));
}

} // namespace

PColor Node::GetColor(const std::string& name) const { return Get(name)->AsColor(); }

PColor Node::GetColor() const { return GetColor("Color"); }

// Names are resolved by the hypertext, so a note that belongs to none answers black.
PColor Node::TranslateColor(const std::string& name) const {
    return mHypertext ? mHypertext->TranslateColor(name) : PColor::Black();
}

// The colour is stored as a keyword, not as a raw value: the hypertext looks up the colour
// attribute for c and the note takes that attribute on. A note without a hypertext stays as it
// was.
void Node::SetColor(const PColor& c) {
    if (mHypertext == nullptr)
        return;
    const Attribute* colour = mHypertext->FindFablegroveColorAttribute(c);
    // If the lookup finds nothing, the attribute named black is tried. It may be absent too, hence
    // the second null check before the keyword is added.
    if (colour == nullptr)
        colour = GetAttribute("black");
    if (colour != nullptr && colour->IsValid())
        AddKeyword(colour);
}

PColor Node::GetOutlineColor() const {
    const Prefs* prefs = GetPreferences();
    const PColor c = GetColor();
    return prefs && prefs->mDarkenOutlineColors ? c.Darken() : c;
}

// The preference for black text comes first. Only without it does the text follow the outline
// colour, darkened or not.
PColor Node::GetOutlineTextColor() const {
    const Prefs* prefs = GetPreferences();
    return prefs && prefs->mBlackOutlineText ? PColor::Black() : GetOutlineColor();
}

PColor Node::GetOutlineBackgroundColor() const {
    // The word "automatic" has to be tested as a string before the attribute is read as a colour.
    if (GetString("OutlineBackgroundColor") != "automatic")
        return GetColor("OutlineBackgroundColor");
    // The root has no container to take it from: its own map background stands in.
    const Node* father = Father();
    return (father ? father : this)->GetColor("MapBackgroundColor");
}

// An explicit BorderColor wins. Under "automatic" the border is derived from the note's own colour
// and its bevel.
PColor Node::GetBorderColor() const {
    if (GetString("BorderColor") != "automatic")
        return GetColor("BorderColor");
    const PColor c = GetColor("Color");
    // Only a plain border needs a contrasting shade; with any other bevel the note's colour is
    // used unchanged.
    if (GetString("BorderBevel") != "plain")
        return c;
    double h = 0, s = 0, v = 0;
    c.ToHSV(h, s, v);
    // Half black is mixed into a colour with v above 50 and half white into the others, so the
    // border stands out from light and dark notes alike. A v of exactly 50 goes toward white.
    return c.Mix(v > 50 ? PColor::Black() : PColor::White(), 0.5);
}

RGBColor Node::TextColor() const {
    const Prefs* prefs = GetPreferences();
    return prefs ? prefs->mTextColor : RGBColor{0, 0, 0};
}

// Both results are assigned in every case: without preferences they are black text on a white
// background.
void Node::GetTextColors(PColor& text, PColor& background) const {
    text = TextColor();
    const Prefs* prefs = GetPreferences();
    background = prefs ? PColor(prefs->mTextBackgroundColor) : PColor::White();
}

std::string Node::TextFont() const {
    const Prefs* prefs = GetPreferences();
    return prefs ? prefs->mTextFont : std::string();
}

int Node::TextFontNumber() const { return Prefs::GetFontNumber(TextFont()); }

long Node::TextFontSize() const {
    const Prefs* prefs = GetPreferences();
    return prefs ? prefs->GetTextSize() : 12;
}

// Answers 1 when there are no preferences, when no map font is named, or when the named font has
// no positive number.
int Node::NameFont() const {
    const Prefs* prefs = GetPreferences();
    if (prefs && !prefs->mMapFont.empty()) {
        const int number = Prefs::GetFontNumber(prefs->mMapFont);
        if (number > 0)
            return number;
    }
    return 1;
}

int Node::MapBodyFontSize(double width) const {
    // A size set on the note is used as it stands, whatever the width; zero asks for the automatic
    // size below.
    const long n = GetLong("MapBodyTextSize");
    if (n != 0)
        return int(n);
    // The automatic size starts halfway between the text size and 9, in whole numbers: 12-point
    // text gives 21 / 2 = 10.
    const int b = int((TextFontSize() + 9) / 2);
    // Each six units of width beyond 36 add one point, fractions dropped: from a start of 10, a
    // width of 48 gives 12 and a width of 45 gives 11.
    return width > 36.0 ? int(b + (width - 36.0) / 6.0) : b;
}

int Node::OutlineTextSize(int base) const { return Scaled(*this, "OutlineTextSize", base); }

int Node::MapTextSize(int base) const { return Scaled(*this, "MapTextSize", base); }

// Replaces the content's styles with a single run from character 0, which therefore governs the
// whole text, in the document's font, size and colour and with no face bits set.
void Node::PlainStyle() {
    ScrpSTElement element;
    element.start = 0;
    element.height = element.ascent = element.size = SInt16(TextFontSize());
    element.font = SInt16(Prefs::GetFontNumber(TextFont()));
    element.face = 0;
    element.color = TextColor();
    GetContent()->SetStyle(std::vector<StyleElement>{StyleElement(element)});
}

// 1 means centred and -1 flush right. TextAlign decides when it names one of these; with any other
// value the content's own setting is answered.
int Node::Justification() const {
    const std::string align = GetString("TextAlign");
    if (align == "center")
        return 1;
    if (align == "right")
        return -1;
    return GetContent()->Justification();
}

// Both places are written because Justification reads TextAlign before the content: an old
// "center" left in the attribute would hide the new setting.
void Node::SetJustification(int j) {
    GetContent()->SetJustification(j);
    if (HasAttribute("TextAlign"))
        Set("TextAlign", std::string(j == 1 ? "center" : j == -1 ? "right" : ""));
}

void Node::ToggleBold() {
    SetBoolean("NameBold", !GetBoolean("NameBold"));
    Changed(kChangeNote);
}

void Node::ToggleStrike() {
    SetBoolean("NameStrike", !GetBoolean("NameStrike"));
    Changed(kChangeNote);
}

// In-place editing overrides the preference to open the text at once, and a note without
// preferences answers false.
bool Node::OpenTextImmediately() const {
    const Prefs* prefs = GetPreferences();
    return prefs && prefs->mOpenTextImmediately && !prefs->mInPlaceEditing;
}

Rect Node::GetWindowPosition() const { return Get("WindowPlace")->AsRect(); }

void Node::SetWindowPosition(const Rect& r) { Set("WindowPlace", Value::ForRectangle(r)); }

// Gathers the distinct values of the attribute over the document, then adds one menu item for
// each. Entry i of values, of whole and of the items after the two leading ones all belong
// together, so the pushes and the menu call in the last loop must stay in step. The first vector
// holds shortened MacRoman text, the second the full value.
void Node::BuildValueMenu(SMenu* menu, const Attribute* a, std::vector<std::string>& values,
                          std::vector<std::string>* whole) const {
    // Cleared before the null checks, so that an early return leaves no entries from a previous
    // menu.
    values.clear();
    if (whole)
        whole->clear();
    if (menu == nullptr || a == nullptr)
        return;
    menu->Add("normal");
    // In Menu Manager notation this is a disabled dividing line.
    menu->Add("(-");
    // The configuration is read on the first call that gets this far, and its limit then holds for
    // the rest of the run.
    static const long limit = [] {
        Config config;
        config.Initialize();
        return config.UniqueValueLimit;
    }();
    // The set drops duplicates and keeps the items sorted by their bytes, which is also the order
    // of the menu.
    std::set<std::string> found;
    Node* root = mHypertext ? mHypertext->Root() : nullptr;
    for (const Node* n = root; n; n = n->Next()) {
        // The limit is tested once per note, not per value. With a limit of 100 and 99 values
        // found, a note whose set holds five new items still brings the total to 104.
        if (long(found.size()) >= limit)
            break;
        const std::string text = n->Get(a)->AsString();
        if (a->IsSet()) {
            // A set attribute is split at its semicolons, so that each member is offered on its
            // own rather than the whole list as one value.
            const SetList items(text, ';');
            found.insert(items.GetList().begin(), items.GetList().end());
        } else {
            found.insert(text);
        }
    }
    for (const std::string& text : found) {
        UnicodeString shown(text, true);
        // A text of exactly 32 characters stays whole; one of 33 or more is cut to 31.
        if (shown.size() > 32)
            shown = shown.substr(0, 31);
        values.push_back(shown.MacRoman());
        if (whole)
            whole->push_back(text);
        // The menu shows every character the value holds, a long one cut at a character.
        const std::size_t cut = toolbox::CountUTF8Characters(text) > 32
                                    ? toolbox::UTF8PrefixBytes(text, 31)
                                    : text.size();
        menu->AddUTF(text.substr(0, cut));
    }
}

std::string Node::GetHTMLExtension() const {
    const Prefs* prefs = GetPreferences();
    return prefs ? prefs->GetHTMLExtension() : std::string();
}
