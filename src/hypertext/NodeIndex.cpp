#include "hypertext/NodeIndex.h"

#include "model/Node.h"

void NodeIndex::Add(Node* note, std::size_t position) {
    if (!note || mNodes.count(note))
        return;
    mByNumber.emplace(note->GetFablegroveID(), note);
    mNodes.emplace(note, position);
}

std::size_t NodeIndex::PositionOf(const Node* note) const {
    const auto it = mNodes.find(note);
    return it == mNodes.end() ? kNoPosition : it->second;
}

void NodeIndex::SetPosition(const Node* note, std::size_t position) {
    if (const auto it = mNodes.find(note); it != mNodes.end())
        it->second = position;
}

void NodeIndex::Remove(Node* note) {
    if (!note)
        return;
    mNodes.erase(note);
    auto [first, last] = mByNumber.equal_range(note->GetFablegroveID());
    while (first != last) {
        if (first->second == note)
            first = mByNumber.erase(first);
        else
            ++first;
    }
}

Node* NodeIndex::Find(unsigned long id) const {
    const auto it = mByNumber.find(id);
    return it == mByNumber.end() ? nullptr : it->second;
}

Node* NodeIndex::FindCreatorPrefix(unsigned long id, const std::string& prefix) const {
    auto [first, last] = mByNumber.equal_range(id);
    for (; first != last; ++first) {
        if (first->second->Creator().starts_with(prefix))
            return first->second;
    }
    return nullptr;
}

Node* NodeIndex::Find(unsigned long id, const std::string& creator) const {
    auto [first, last] = mByNumber.equal_range(id);
    for (; first != last; ++first) {
        if (first->second->Creator() == creator)
            return first->second;
    }
    return nullptr;
}
