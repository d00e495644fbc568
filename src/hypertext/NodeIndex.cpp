#include "hypertext/NodeIndex.h"

#include "model/Node.h"

void NodeIndex::Add(Node* note) {
    if (!note || mNodes.count(note))
        return;
    mByNumber.emplace(note->GetFablegroveID(), note);
    mNodes.insert(note);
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

Node* NodeIndex::Find(unsigned long id, const std::string& creator) const {
    auto [first, last] = mByNumber.equal_range(id);
    for (; first != last; ++first) {
        if (first->second->Creator() == creator)
            return first->second;
    }
    return nullptr;
}
