#include "hypertext/NodeIndex.h"

#include "model/Node.h"

bool NodeIndex::Add(Node* note, std::size_t position) {
    if (!note)
        return false;
    // One search finds the note or makes its slot.
    const std::size_t filed = mNodes.size();
    std::size_t& place = mNodes[note];
    if (mNodes.size() == filed)
        return false;
    place = position;
    const unsigned long number = note->GetFablegroveID();
    if (mByNumber.Add(number, note) != nullptr)
        mMoreByNumber[number].push_back(note);
    return true;
}

std::size_t NodeIndex::PositionOf(const Node* note) const {
    const std::size_t* at = mNodes.Find(note);
    return at ? *at : kNoPosition;
}

void NodeIndex::SetPosition(const Node* note, std::size_t position) {
    if (std::size_t* at = mNodes.Find(note))
        *at = position;
}

void NodeIndex::Remove(Node* note) {
    if (!note)
        return;
    mNodes.Erase(note);
    const unsigned long number = note->GetFablegroveID();
    Node* const first = mByNumber.Find(number);
    if (first == nullptr)
        return;
    const auto more = mMoreByNumber.find(number);
    if (first == note) {
        if (more == mMoreByNumber.end()) {
            mByNumber.Erase(number);
            return;
        }
        // The next one filed comes first.
        mByNumber.Replace(number, more->second.front());
        more->second.erase(more->second.begin());
    } else if (more != mMoreByNumber.end()) {
        std::erase(more->second, note);
    }
    if (more != mMoreByNumber.end() && more->second.empty())
        mMoreByNumber.erase(more);
}

template <typename Visit> Node* NodeIndex::FirstOf(unsigned long id, Visit visit) const {
    Node* const first = mByNumber.Find(id);
    if (first == nullptr)
        return nullptr;
    if (visit(first))
        return first;
    if (const auto more = mMoreByNumber.find(id); more != mMoreByNumber.end())
        for (Node* note : more->second)
            if (visit(note))
                return note;
    return nullptr;
}

Node* NodeIndex::Find(unsigned long id) const {
    return FirstOf(id, [](const Node*) { return true; });
}

Node* NodeIndex::FindCreatorPrefix(unsigned long id, const std::string& prefix) const {
    return FirstOf(
        id, [&](const Node* note) { return note->GetFablegroveCreator().starts_with(prefix); });
}

Node* NodeIndex::Find(unsigned long id, const std::string& creator) const {
    return FirstOf(id, [&](const Node* note) { return note->GetFablegroveCreator() == creator; });
}
