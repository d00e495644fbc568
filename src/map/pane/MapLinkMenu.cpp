/*
 * Lists a note's links as text items and opens the chosen one for editing, keeping the bundle so
 * that an item's index leads back to its link.
 */
#include "map/pane/MapLinkMenu.h"

#include "map/pane/MapMenuUser.h"
#include "model/Link.h"
#include "model/Node.h"
#include "platform/SMenu.h"

namespace {

// An end that is null or is not a note fails the cast and gives an empty name.
std::string NameOf(const Linked* end) {
    const auto* note = dynamic_cast<const Node*>(end);
    return note ? note->Name() : std::string();
}

} // namespace

std::string MapLinkMenu::ItemText(const Node* note, const Link* link) {
    if (!link)
        return {};
    std::string text;
    const Linked* source = link->Source();
    // Originals are compared, so a link from an alias of the note also counts as leaving it.
    if (source && note && source->GetOriginal() == note->GetOriginal())
        text = link->FullName() + " -> " + (link->IsWebLink() ? link->URL() : NameOf(link->Dest()));
    else
        text = NameOf(source) + " -> " + link->FullName();
    // A leading "-" would make the item a separator line.
    if (!text.empty() && text[0] == '-')
        text.insert(0, " ");
    return text;
}

void MapLinkMenu::Build(Node* note, const LinkBundle& links, bool editable) {
    mLinks = links;
    SetMenu(Create(editable ? kEditableMenuID : kMenuID));
    mFirstItem = 0;
    for (const Link* link : mLinks)
        AddListed(ItemText(note, link));
}

void MapLinkMenu::MenuAction() {
    const int index = ChosenIndex(int(mLinks.size()));
    if (index >= 0)
        mUser->EditLink(mLinks[std::size_t(index)]);
}
