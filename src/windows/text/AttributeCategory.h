#pragma once
// The category an attribute pop-up shows when nothing chose one: where a document's own
// attributes are once it has any, else the general ones.

class Hypertext;
class SMenu;

class AttributeCategory {
public:
    // The item "User" (the last item when the menu lacks it) when the document's "User"
    // category holds an attribute that is not deleted; otherwise the item "General" (item 1
    // when the menu lacks it, or without a menu).
    static int DefaultChoice(const Hypertext* hypertext, const SMenu* menu);
};
