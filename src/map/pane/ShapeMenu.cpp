/*
 * Makes the shape menu once and keeps its names and pictures in static lists that outlive each
 * showing. Get reads the names, InstallIcons swaps names for pictures, and Choice turns an item
 * number back into a name.
 */
#include "map/pane/ShapeMenu.h"

#include "foundation/SFile.h"
#include "platform/SIcon.h"
#include "platform/SMenu.h"

namespace {

constexpr int kAsSubmenu = -1;

} // namespace

std::unique_ptr<SMenu> ShapeMenu::theShapeMenu;
std::vector<std::string> ShapeMenu::shapes;
std::vector<std::unique_ptr<SIcon>> ShapeMenu::icons;

SMenu* ShapeMenu::Get() {
    if (theShapeMenu)
        return theShapeMenu.get();
    SMenu* menu = SMenu::MadeOnce(theShapeMenu, kMenuID);
    // The names are read before InstallIcons blanks the text of items with a picture. Item 1 lands
    // in shapes[0].
    shapes.clear();
    for (int i = 1; i <= menu->GetCount(); ++i)
        shapes.push_back(menu->GetUTF8String(i));
    InstallIcons();
    return menu;
}

void ShapeMenu::InstallIcons() {
    SMenu* menu = theShapeMenu.get();
    if (!menu)
        return;
    // The items let go of their icons first, because clearing the list deletes the icons they were
    // given.
    for (std::size_t i = 0; i < shapes.size(); ++i)
        menu->SetIcon(int(i + 1), static_cast<const SIcon*>(nullptr));
    icons.clear();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const SFile file = SFile::ResourceFile("elements:" + shapes[i] + ".png");
        if (shapes[i].empty() || !file.Exists())
            continue;
        auto icon = std::make_unique<SIcon>(file);
        if (!icon->Get())
            continue;
        // The item shows only its picture; its name stays for Choice.
        menu->SetIcon(int(i + 1), icon.get());
        menu->SetText(int(i + 1), "");
        icons.push_back(std::move(icon));
    }
}

void ShapeMenu::Install() {
    Get()->Install(kAsSubmenu);
    InstallIcons();
}

void ShapeMenu::Remove() {
    if (theShapeMenu)
        theShapeMenu->Remove();
}

std::string ShapeMenu::Choice(int item) {
    if (!theShapeMenu || item < 1 || item > int(shapes.size()))
        return {};
    // Item 3 gives shapes[2], even when its visible text is blank.
    return shapes[std::size_t(item - 1)];
}
