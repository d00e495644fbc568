#pragma once
// The list of the application's links window: each row shows the link's type label, its
// destination, whether it starts at text or a picture, and the text it starts at.

#include "windows/secondary/LinkList.h"

class CLinkList : public LinkList {
public:
    static constexpr ClassIDT class_ID = FourCC("CLkL");
    // The colour of a text link's anchor text.
    static constexpr RGBColor kAnchorColor{0x3333, 0, 0xFFFF};

    using LinkList::LinkList;
    ~CLinkList() override;
    static void RegisterClass();

    // The characters of the source note's text that the link's anchor covers, UTF-8; none
    // past the text's end.
    static std::string AnchorText(const Link* link);

protected:
    void DrawCell(const STableCell& cell, const Rect& rect) override;
};
