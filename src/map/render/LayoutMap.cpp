#include "map/render/LayoutMap.h"

#include "hypertext/Hypertext.h"
#include "map/render/LayoutInfo.h"
#include "map/render/PixelEdges.h"

LayoutMap::~LayoutMap() { Clear(); }

LayoutInfo* LayoutMap::Get(const Node* note) const {
    auto found = mEntries.find(note);
    return found == mEntries.end() ? nullptr : found->second;
}

void LayoutMap::Set(const Node* note, LayoutInfo* info) {
    mEntries[note] = info;
    ++mGeneration;
}

LayoutInfo* LayoutMap::CreateFor(const Node* note) {
    LayoutInfo*& info = mEntries[note];
    if (!info) {
        info = new LayoutInfo(const_cast<Node*>(note));
        ++mGeneration;
    }
    return info;
}

void LayoutMap::Remove(const Node* note) {
    auto found = mEntries.find(note);
    if (found == mEntries.end())
        return;
    delete found->second;
    mEntries.erase(found);
    ++mGeneration;
}

void LayoutMap::Clear() {
    for (auto& entry : mEntries)
        delete entry.second;
    mEntries.clear();
    ++mGeneration;
}

void LayoutMap::Cleanup() {
    std::erase_if(mEntries, [](const auto& e) { return !e.second; });
    ++mGeneration;
}

void LayoutMap::Reset() {
    for (auto& entry : mEntries) {
        if (LayoutInfo* info = entry.second) {
            info->titleHeight = 0;
            info->titleRect = SRect();
        }
    }
}

void LayoutMap::CleanupUnusedEntries() {
    for (auto& entry : mEntries) {
        if (entry.second && !entry.second->used) {
            delete entry.second;
            entry.second = nullptr;
        }
    }
    Cleanup();
}

void LayoutMap::CleanupDeletedNodes(const Hypertext* hypertext) {
    if (!hypertext)
        return;
    for (auto& entry : mEntries) {
        if (!hypertext->HasNode(entry.first)) {
            delete entry.second;
            entry.second = nullptr;
        }
    }
    Cleanup();
}

void LayoutMap::MarkAllNodesUnused() {
    for (auto& entry : mEntries)
        entry.second->used = 0;
}

void LayoutMap::Offset(long dx, long dy) {
    if (dx == 0 && dy == 0)
        return;
    ++mGeneration;
    for (auto& entry : mEntries) {
        if (entry.second)
            pixel_edges::Offset(entry.second->rect, dx, dy);
    }
}
