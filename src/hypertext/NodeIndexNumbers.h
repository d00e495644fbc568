#pragma once
// The first note filed under each identity number, in one array of slots (open addressing,
// linear probing, at most three quarters full): a number filed costs no allocation, and the
// numbers of a large document no chain of nodes to follow. An erase moves later numbers of
// its run back, so there are no tombstones.

#include <cstddef>
#include <memory>

class Node;

class NodeIndexNumbers {
public:
    NodeIndexNumbers() = default;
    NodeIndexNumbers(const NodeIndexNumbers&) = delete;
    NodeIndexNumbers& operator=(const NodeIndexNumbers&) = delete;

    std::size_t size() const { return mSize; }
    // The note filed first under the number, or null.
    Node* Find(unsigned long number) const;
    // Files the note under a number that has none and answers null; a number that has one
    // keeps it, and it is answered.
    Node* Add(unsigned long number, Node* note);
    // The number's note becomes this one; nothing happens when the number has none.
    void Replace(unsigned long number, Node* note);
    // False when the number had no note.
    bool Erase(unsigned long number);

private:
    struct Slot {
        unsigned long number = 0;
        Node* note = nullptr; // null: the slot is free
    };

    static constexpr std::size_t kNone = std::size_t(-1);

    std::size_t Locate(unsigned long number) const;
    std::size_t Home(unsigned long number) const;
    std::size_t Capacity() const { return mSlots ? mMask + 1 : 0; }
    void Rehash(std::size_t capacity);

    std::unique_ptr<Slot[]> mSlots;
    std::size_t mMask = 0;
    unsigned mShift = 64;
    std::size_t mSize = 0;
};
