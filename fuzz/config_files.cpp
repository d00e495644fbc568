// Reads arbitrary bytes as each of the three configuration files (colours, link types,
// menus) into a document, and checks that what was read answers for itself and that its
// colours, written as a colour scheme file and read again, come back the same.

#include "document/Colors.h"
#include "document/LarchColorReader.h"
#include "document/LarchLinkTypeReader.h"
#include "document/LarchMenuReader.h"
#include "document/LinkTypes.h"
#include "document/StampMenu.h"
#include "hypertext/Larch.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/ResourceStore.h"
#include "windows/secondary/ColorSchemeFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string sDataFolder;

void RemoveDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(sDataFolder, ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No configuration file of the user's or the machine's takes part: their folders are
    // empty ones of the run's own.
    std::string pattern = (std::filesystem::temp_directory_path() / "qffuzz.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        std::abort();
    sDataFolder = pattern;
    std::atexit(RemoveDataFolder);
    ::setenv("XDG_DATA_HOME", (sDataFolder + "/home").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (sDataFolder + "/machine").c_str(), 1);
    // The shared menus the menu file fills.
    auto& store = toolbox::ResourceStore::Get();
    for (const ResIDT id : {134, 1009, 1024}) {
        toolbox::MenuResource menu;
        menu.id = id;
        store.AddMenu(menu);
    }
    toolbox::MenuResource border;
    border.id = 202;
    border.items.resize(10, toolbox::MenuItemResource{"fixed"});
    store.AddMenu(border);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Larch larch(nullptr);
    try {
        LarchColorReader(&larch).Parse(text);
        LarchLinkTypeReader(&larch).Parse(text);
        LarchMenuReader(&larch).Parse(text);
    } catch (const LException&) {
        // A menu file whose stamp or colour section breaks an expectation stops there.
    }
    for (const auto& [name, colour] : *larch.GetColorTable())
        if (larch.TranslateColor(name).GetRGBColor().red != colour.red)
            std::abort();
    for (const auto& [name, type] : *larch.GetLinkTypes())
        if (larch.GetLinkTypes()->Get(name, false).Name() != name)
            std::abort();
    {
        Larch again(nullptr);
        LarchColorReader(&again).Parse(
            ColorSchemeFile::Text(*larch.GetColorTable(), larch.GetPreferences()));
        using Entries = std::vector<std::pair<std::string, std::string>>;
        const auto entries = [](const Larch& l) {
            Entries all;
            for (const auto& [name, colour] : *l.GetColorTable())
                all.emplace_back(name, PColor::ToString(colour));
            return all;
        };
        if (entries(again) != entries(larch))
            std::abort();
    }
    StampMenu::SetStamps(larch.GetStamps());
    StampMenu::Build();
    StampMenu::SetStamps(nullptr);
    return 0;
}
