#include "toolbox/framework/ResourceStore.h"

#include "toolbox/framework/BuildResources.h"

namespace toolbox {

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

std::string ResourceStore::GetIndString(ResIDT id, SInt16 index) const {
    const auto* list = FindStringList(id);
    if (list == nullptr || index < 1 || std::size_t(index) > list->size())
        return {};
    return (*list)[std::size_t(index - 1)];
}

void ResourceStore::Clear() {
    mWindows.clear();
    mMenus.clear();
    mStringLists.clear();
    mResources.clear();
}

} // namespace toolbox
