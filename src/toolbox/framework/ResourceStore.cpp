/*
 * Keeps resources in maps and answers lookups with pointers to the stored data. A byte resource is
 * sought first among those added, then among those the build made and last, through LoadResource,
 * in a file whose bytes are then kept. Pointers into the maps last until Clear; adding the same id
 * again changes what they show. NewResourceHandle copies the bytes, so its handle outlives the
 * entry.
 */
#include "toolbox/framework/ResourceStore.h"

#include "toolbox/framework/BuildResources.h"
#include "toolbox/sys/Locations.h"
#include "toolbox/sys/Memory.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace toolbox {

long PaneResource::ExtraNumber(const char* key) const {
    const auto it = extra.find(key);
    // Reads leading digits only: "12px" gives 12 and "abc" gives 0.
    return it == extra.end() ? 0 : std::strtol(it->second.c_str(), nullptr, 10);
}

ResourceStore& ResourceStore::Get() {
    static ResourceStore store;
    return store;
}

void ResourceStore::AddWindow(WindowResource resource) {
    const ResIDT id = resource.id;
    mWindows[id] = std::move(resource);
}

void ResourceStore::AddMenu(MenuResource resource) {
    const ResIDT id = resource.id;
    mMenus[id] = std::move(resource);
}

void ResourceStore::AddStringList(ResIDT id, std::vector<std::string> strings) {
    mStringLists[id] = std::move(strings);
}

const WindowResource* ResourceStore::FindWindow(ResIDT id) const {
    auto it = mWindows.find(id);
    return it == mWindows.end() ? nullptr : &it->second;
}

const MenuResource* ResourceStore::FindMenu(ResIDT id) const {
    auto it = mMenus.find(id);
    return it == mMenus.end() ? nullptr : &it->second;
}

const std::vector<std::string>* ResourceStore::FindStringList(ResIDT id) const {
    auto it = mStringLists.find(id);
    return it == mStringLists.end() ? nullptr : &it->second;
}

void ResourceStore::AddResource(ResType type, ResIDT id, std::string data) {
    mResources[{type, id}] = std::move(data);
}

const std::string* ResourceStore::FindResource(ResType type, ResIDT id) const {
    auto it = mResources.find({type, id});
    return it == mResources.end() ? FindBuildResource(type, id) : &it->second;
}

void ResourceStore::SetDataFolder(std::string folder) { mDataFolder = std::move(folder); }

std::string ResourceStore::DataFolder() const {
    if (!mDataFolder.empty())
        return mDataFolder;
    // The program is Contents/MacOS/quillfern inside its bundle.
    std::string path = Locations::ApplicationPath();
    // Drops the program's name and then its folder: ".../Contents/MacOS/quillfern" becomes
    // ".../Contents". A path with too few slashes gives an empty folder, which LoadResource takes
    // as no file.
    for (int up = 0; up < 2; ++up) {
        const auto slash = path.rfind('/');
        if (slash == std::string::npos)
            return {};
        path.erase(slash);
    }
    return path + "/Resources/data";
}

const std::string* ResourceStore::LoadResource(ResType type, ResIDT id) {
    if (const std::string* found = FindResource(type, id))
        return found;
    std::string name;
    // Spells the type from its high byte down, so 0x50494354 names the folder "PICT". Unprintable
    // bytes and '/' are refused, since the name becomes one path component.
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = char((type >> shift) & 0xFF);
        if (c < ' ' || c > '~' || c == '/')
            return nullptr;
        name += c;
    }
    const std::string folder = DataFolder();
    if (folder.empty())
        return nullptr;
    std::ifstream in(folder + "/" + name + "/" + std::to_string(id), std::ios::binary);
    if (!in)
        return nullptr;
    std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return nullptr;
    // Map nodes stay put when others are added, so the address remains good.
    auto& kept = mResources[{type, id}];
    kept = std::move(data);
    return &kept;
}

Handle ResourceStore::NewResourceHandle(ResType type, ResIDT id) {
    const std::string* data = LoadResource(type, id);
    return data == nullptr ? nullptr : NewHandleFrom(*data);
}

std::string ResourceStore::GetIndString(ResIDT id, SInt16 index) const {
    const auto* list = FindStringList(id);
    // The index is tested for being below 1 before the cast, which would turn a negative one into
    // a huge number.
    if (list == nullptr || index < 1 || std::size_t(index) > list->size())
        return {};
    return (*list)[std::size_t(index - 1)];
}

// The data folder stays set, so files can be loaded anew afterwards.
void ResourceStore::Clear() {
    mWindows.clear();
    mMenus.clear();
    mStringLists.clear();
    mResources.clear();
}

} // namespace toolbox
