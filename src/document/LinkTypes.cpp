/*
 * Builds link types from XML elements or from explicit values and keeps them in a map keyed by
 * name, which also sets the order of the popup menu. Both ways of adding overwrite an entry, while
 * a lookup with create inserts only when the name is missing. Searching by label falls back to
 * searching by name, so an unmatched label can become a new type's name. Lookups by name or label
 * hand back copies, so changing a result leaves the table as it was.
 */
#include "document/LinkTypes.h"

#include "foundation/UnicodeString.h"
#include "foundation/XMLItem.h"
#include "toolbox/framework/LPopupButton.h"

const std::string LinkType::kUntitled = "*untitled";

LinkType::LinkType(const std::string& name, const std::string& label, const RGBColor& colour,
                   const std::string& colourString, bool visible, bool showLabel, LinkStyle style)
    : mName(name), mLabel(label), mColor(colour), mColorString(colourString), mVisible(visible),
      mShowLabel(showLabel), mStyle(style) {}

LinkType::LinkType(const XMLItem* item) {
    mName = item->Get("name");
    mLabel = item->Has("label") ? item->Get("label") : mName;
    // A type without a colour keeps the default type's black rather than the white that an
    // empty colour text reads as.
    if (item->Has("color"))
        mColor = item->GetColor("color");
    mColorString = item->Get("colorString");
    // The text is derived from mColor, so the colour has to be settled before this step.
    if (mColorString.empty())
        mColorString = PColor::ToString(mColor.GetRGBColor());
    mVisible = !item->Has("visible") || item->GetBoolean("visible");
    mShowLabel = (!item->Has("showLabel") || item->GetBoolean("showLabel")) && mName != kUntitled;
    mStyle = LinkStyle(int(item->GetLong("style")));
    mRequired = item->GetBoolean("required");
}

void LinkTypes::Add(const XMLItem* item) {
    LinkType type(item);
    mTypes.insert_or_assign(type.Name(), type);
}

void LinkTypes::Add(const std::string& name, const std::string& label, const RGBColor& colour,
                    const std::string& colourString, bool visible, bool showLabel,
                    LinkStyle style) {
    mTypes.insert_or_assign(name,
                            LinkType(name, label, colour, colourString, visible, showLabel, style));
}

void LinkTypes::BuildMenu(LPopupButton* popup, const std::string& current) const {
    if (popup == nullptr)
        return;
    // Read before the old items go, since it is the fallback when no label matches.
    const SInt32 kept = popup->GetValue();
    popup->DeleteAllMenuItems();
    // Items count from 1, which leaves 0 free to mean that nothing matched.
    SInt32 chosen = 0;
    SInt32 item = 0;
    for (const auto& [name, type] : mTypes) {
        popup->AppendUTF8Menu(name);
        ++item;
        // A later match overwrites an earlier one: with matches at items 2 and 4, the popup shows
        // 4.
        if (type.Label() == current)
            chosen = item;
    }
    popup->SetValue(chosen != 0 ? chosen : kept);
}

std::string LinkTypes::GetLabel(const std::string& name) const {
    const auto found = mTypes.find(name);
    return found != mTypes.end() ? found->second.Label() : std::string();
}

LinkType LinkTypes::GetForLabel(const std::string& label, bool create) {
    for (const auto& [name, type] : mTypes)
        if (type.Label() == label)
            return type;
    return Get(label, create);
}

LinkType LinkTypes::Get(const std::string& name, bool create) {
    if (const auto found = mTypes.find(name); found != mTypes.end())
        return found->second;
    const LinkType type(name, name, RGBColor{0, 0, 0}, "black", true, true, LinkStyle(0));
    if (create)
        mTypes.emplace(name, type);
    return type;
}

void LinkTypes::Reset() {
    std::erase_if(mTypes, [](const auto& entry) { return !entry.second.Required(); });
}
