#pragma once
// A document's named colours: colour texts ("warm gray", "dark red", "#ff8800") turn into
// colours through it, and its names fill the colour menus.

#include "platform/PColor.h"

#include <functional>
#include <map>
#include <string>

class SMenu;
class XMLItem;

class Colors {
public:
    using Table = std::map<std::string, RGBColor, std::less<>>;

    Colors() = default;
    virtual ~Colors() = default;

    // The item's "name" with the colour of its "color"; 'asrt' for no item.
    virtual void Add(const XMLItem* item);
    // Replaces a colour of that name; the alpha is not kept.
    virtual void Add(const std::string& name, const PColor& colour);
    // A table name, a colour text, or a name behind modifier words; never fails.
    virtual PColor Get(const std::string& text) const;
    virtual bool Has(const std::string& name) const;
    // Whether the name was there.
    virtual bool Delete(const std::string& name);
    // "normal", "custom", a separator, then every other name in name order; 'asrt' for no
    // menu.
    virtual void BuildMenu(SMenu* menu) const;
    // The first word when it is one of the modifier words; else empty.
    virtual std::string GetColorModifier(const std::string& text) const;

    Table::const_iterator begin() const { return mTable.begin(); }
    Table::const_iterator end() const { return mTable.end(); }

    static PColor Darker(const PColor& c, int n);
    static PColor Lighter(const PColor& c, int n);
    static PColor Desaturate(const PColor& c);
    static PColor Warmer(const PColor& c);
    static PColor Cooler(const PColor& c);

private:
    Table mTable;
};
