#include "hypertext/NodeIndex.h"

#include "model/Node.h"

void NodeIndex::Add(Node* note, std::size_t position) {
    if (!note || mNodes.count(note))
        return;
    mByNumber[note->GetFablegroveID()].push_back(note);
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
    const auto it = mByNumber.find(note->GetFablegroveID());
    if (it == mByNumber.end())
        return;
    std::erase(it->second, note);
    if (it->second.empty())
        mByNumber.erase(it);
}

Node* NodeIndex::Find(unsigned long id) const {
    const auto it = mByNumber.find(id);
    return it == mByNumber.end() ? nullptr : it->second.front();
}

Node* NodeIndex::FindCreatorPrefix(unsigned long id, const std::string& prefix) const {
    const auto it = mByNumber.find(id);
    if (it != mByNumber.end())
        for (Node* note : it->second)
            if (note->GetFablegroveCreator().starts_with(prefix))
                return note;
    return nullptr;
}

Node* NodeIndex::Find(unsigned long id, const std::string& creator) const {
    const auto it = mByNumber.find(id);
    if (it != mByNumber.end())
        for (Node* note : it->second)
            if (note->GetFablegroveCreator() == creator)
                return note;
    return nullptr;
}
