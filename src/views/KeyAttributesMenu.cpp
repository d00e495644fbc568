/*
 * Fills a button's menu with the attributes of a document, marks those in a semicolon-separated
 * value, and later turns the marks back into such a value. Build clears and refills the menu,
 * passing each attribute to AddToMenu, which also collects the marked names for the button's
 * title. Get reads the marks from the menu, so it must follow a Build to say anything about them.
 * Without a button there is no menu, and the methods do nothing or give empty answers.
 */
#include "views/KeyAttributesMenu.h"

#include "foundation/ArgList.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"
#include "platform/SMenu.h"
#include "toolbox/framework/LBevelButton.h"

#include <algorithm>

namespace {

const char* const kEllipsis = "\xE2\x80\xA6";

// The first count characters of a UTF-8 text, never splitting one.
std::string CutAfter(const std::string& text, int count) {
    // Bytes of the form 10xxxxxx continue a character and are not counted. With count 2, "aéb" is
    // cut at byte 3, before the b, giving "aé".
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && seen++ == count)
            return text.substr(0, i);
    return text;
}

} // namespace

KeyAttributesMenu::KeyAttributesMenu(LBevelButton* button)
    : mMenu(button ? SMenu::Create(static_cast<LMenuController*>(button)) : nullptr),
      mButton(button) {}

KeyAttributesMenu::~KeyAttributesMenu() = default;

void KeyAttributesMenu::AddSeparator() {
    mMenu->AddSeparator();
    // Remembers that the last item is a line, so that two are never added in a row; AddToMenu
    // resets it after each name.
    mSeparator = true;
}

void KeyAttributesMenu::Build(Hypertext* hypertext, const std::string& current) {
    if (!mMenu)
        return;
    mMenu->Clear();
    mMenu->AddUTF("none", 0);
    mMenu->AddUTF("normal", 0);
    AddSeparator();
    const ArgList chosen(current, ';');
    std::ostringstream names;
    Props* props = hypertext ? hypertext->Attributes() : nullptr;
    if (props) {
        for (Attribute* a = props->GetAttribute("User"); a; a = a->Next())
            AddToMenu(a, names, chosen);
        // If the first walk ended on a line, or added nothing after the one above, that line
        // serves here too.
        if (!mSeparator)
            AddSeparator();
        if (Attribute* system = props->GetAttribute("System")) {
            // The next brother ends the walk, so attributes after this branch stay out. A null
            // brother lets it run to the end.
            const Attribute* end = system->Brother();
            for (Attribute* a = system; a && a != end; a = a->Next())
                AddToMenu(a, names, chosen);
        }
    }
    std::string label = "Key attributes: ";
    if (current == kDefault)
        label += "normal";
    else if (current.empty())
        label += "none";
    else
        label += names.str();
    // The limit covers the whole title: its 16-character prefix leaves 24 of the 40 for names.
    // Comparing byte sizes then shows whether anything was cut.
    const std::string cut = CutAfter(label, kLabelLength);
    if (cut.size() < label.size())
        label = cut + kEllipsis;
    if (mButton && mButton->GetFrameWidth() > kLabelledWidth)
        mButton->SetUTF8Descriptor(label);
}

void KeyAttributesMenu::Build(Node* note) {
    if (note)
        Build(note->GetHypertext(), note->GetString("KeyAttributes"));
}

void KeyAttributesMenu::AddToMenu(Attribute* attribute, std::ostringstream& label,
                                  const ArgList& chosen) {
    if (!attribute->IsValid() || attribute->IsHidden() || !attribute->VisibleInEditor())
        return;
    // A heading becomes a dividing line rather than an item that can be chosen.
    if (attribute->HasChildren() || attribute->GetName() == "User") {
        if (!mSeparator)
            AddSeparator();
        return;
    }
    const std::string& name = attribute->GetName();
    mMenu->AddUTF(name, 0);
    mSeparator = false;
    if (chosen.Has(name)) {
        // Items count from 1, so the count is the index of the item just added.
        mMenu->SetMark(mMenu->GetCount(), kTick);
        if (label.tellp() > 0)
            label << ", ";
        label << name;
    }
}

std::string KeyAttributesMenu::Get(const std::string& current) const {
    if (!mMenu)
        return {};
    ArgList list(current, ';');
    const std::vector<std::string>& items = list.GetList();
    // Measured before names are added, so only a list already in order is sorted again. Adding B
    // to "A;C" gives "A;B;C", but to "C;A" gives "C;A;B".
    const bool sorted = std::is_sorted(items.begin(), items.end());
    for (int i = 1; i <= mMenu->GetCount(); ++i)
        if (IsChecked(i) && !list.Has(GetString(i)))
            list.push_back(GetString(i));
    // A real name replaces the default marker at the front, while the marker on its own is kept.
    if (list.size() > 1 && list.at(0) == kDefault)
        list.GetList().erase(list.GetList().begin());
    if (sorted)
        std::sort(list.GetList().begin(), list.GetList().end());
    return list.ToString(";");
}

bool KeyAttributesMenu::IsChecked(int item) const { return mMenu && mMenu->GetMark(item) != 0; }

int KeyAttributesMenu::GetCurrentItem() const { return mMenu ? mMenu->GetCurrentItem() : 0; }

std::string KeyAttributesMenu::GetString(int item) const {
    return mMenu ? mMenu->GetUTF8String(item) : std::string();
}
