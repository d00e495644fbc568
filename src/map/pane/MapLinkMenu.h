#pragma once
// The menu of a note's links on the map: one item for each link arriving at or leaving the
// note; the chosen one opens in the link editor.

#include "map/pane/ViewMenu.h"
#include "model/LinkBundle.h"

class MapLinkMenu : public ViewMenu {
public:
    static constexpr short kMenuID = 1105;
    static constexpr short kEditableMenuID = 1106;

    MapLinkMenu(MapMenuUser* user, const LinkBundle& links) : ViewMenu(user), mLinks(links) {}
    virtual void Build(Node* note, const LinkBundle& links, bool editable);
    void MenuAction() override;
    // "type -> destination" for a link leaving the note, "source -> type" for one arriving.
    static std::string ItemText(const Node* note, const Link* link);

private:
    LinkBundle mLinks;
};
