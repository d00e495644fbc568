#pragma once
// Link types: the label, colour, drawing style and visibility that every link of a type
// shares, and a document's table of them by name.

#include "model/LinkStyle.h"
#include "platform/PColor.h"

#include <map>
#include <string>

class LPopupButton;
class XMLItem;

class LinkType {
public:
    // Black, visible, label shown, style 0, not required.
    LinkType() = default;
    LinkType(const std::string& name, const std::string& label, const RGBColor& colour,
             const std::string& colourString, bool visible, bool showLabel, LinkStyle style);
    // From an element's attributes; a missing label is the name, a missing colour string the
    // colour's text, a missing "visible" or "showLabel" true. "*untitled" never shows its
    // label.
    explicit LinkType(const XMLItem* item);
    LinkType(const LinkType&) = default;
    LinkType& operator=(const LinkType&) = default;
    virtual ~LinkType() = default;

    virtual std::string Name() const { return mName; }
    virtual std::string Label() const { return mLabel; }
    virtual const PColor& Color() const { return mColor; }
    virtual std::string ColorString() const { return mColorString; }
    virtual bool Visible() const { return mVisible; }
    virtual bool ShowLabel() const { return mShowLabel; }
    virtual void SetShowLabel(bool on) { mShowLabel = on; }
    virtual bool Required() const { return mRequired; }
    virtual void SetRequired(bool on) { mRequired = on; }
    virtual LinkStyle Style() const { return mStyle; }
    virtual void SetStyle(int style) { mStyle = LinkStyle(style); }

    // The name that stands for a link without a type.
    static const std::string kUntitled;

private:
    std::string mName;
    std::string mLabel;
    PColor mColor;
    std::string mColorString;
    bool mVisible = true;
    bool mShowLabel = true;
    LinkStyle mStyle;
    bool mRequired = false;
};

class LinkTypes {
public:
    using Table = std::map<std::string, LinkType>;

    LinkTypes() = default;
    virtual ~LinkTypes() = default;

    // Each replaces a type of the same name.
    virtual void Add(const XMLItem* item);
    virtual void Add(const std::string& name, const std::string& label, const RGBColor& colour,
                     const std::string& colourString, bool visible, bool showLabel,
                     LinkStyle style);
    // The popup's items become the type names; it shows the last type whose label is
    // current, or keeps its value when none is.
    virtual void BuildMenu(LPopupButton* popup, const std::string& current) const;
    // Empty for a type that is not there.
    virtual std::string GetLabel(const std::string& name) const;
    // The first type in name order with that label; else the text taken as a name.
    virtual LinkType GetForLabel(const std::string& label, bool create);
    // A copy; a type that is not there answers a black, visible default of that name, kept
    // in the table when create is true.
    virtual LinkType Get(const std::string& name, bool create);
    virtual bool Has(const std::string& name) const { return mTypes.count(name) != 0; }
    virtual void Delete(const std::string& name) { mTypes.erase(name); }
    // Keeps the required types only.
    virtual void Reset();

    Table::iterator begin() { return mTypes.begin(); }
    Table::const_iterator begin() const { return mTypes.begin(); }
    Table::iterator end() { return mTypes.end(); }
    Table::const_iterator end() const { return mTypes.end(); }

private:
    Table mTypes;
};
