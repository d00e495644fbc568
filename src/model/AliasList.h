#pragma once
// The aliases of one note, in the order they were made. Most notes have none and most of the
// rest have one, so a single alias is held in the list's own word; a vector is made only for
// a second one. The low bit of the word tells which it holds: an alias is never at an odd
// address.

#include <algorithm>
#include <cstdint>
#include <vector>

class AliasNode;

class AliasList {
public:
    AliasList() = default;
    AliasList(const AliasList&) = delete;
    AliasList& operator=(const AliasList&) = delete;
    ~AliasList() { delete More(); }

    bool Empty() const {
        const std::vector<AliasNode*>* more = More();
        return more ? more->empty() : One() == nullptr;
    }

    std::vector<AliasNode*> All() const {
        if (std::vector<AliasNode*>* more = More())
            return *more;
        if (AliasNode* one = One())
            return {one};
        return {};
    }

    void Add(AliasNode* alias) {
        if (std::vector<AliasNode*>* more = More()) {
            more->push_back(alias);
        } else if (AliasNode* one = One()) {
            auto* both = new std::vector<AliasNode*>{one, alias};
            mWord = reinterpret_cast<std::uintptr_t>(both) | kMany;
        } else {
            mWord = reinterpret_cast<std::uintptr_t>(alias);
        }
    }

    // Every entry of the alias goes.
    void Remove(const AliasNode* alias) {
        if (std::vector<AliasNode*>* more = More())
            std::erase(*more, alias);
        else if (One() == alias)
            mWord = 0;
    }

private:
    static constexpr std::uintptr_t kMany = 1;

    AliasNode* One() const {
        return (mWord & kMany) ? nullptr : reinterpret_cast<AliasNode*>(mWord);
    }
    std::vector<AliasNode*>* More() const {
        return (mWord & kMany) ? reinterpret_cast<std::vector<AliasNode*>*>(mWord & ~kMany)
                               : nullptr;
    }

    std::uintptr_t mWord = 0;
};
