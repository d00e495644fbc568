#pragma once
// The first note filed under each identity number. A document hands its numbers out one
// after another, so a range of numbers is held in place, in an array indexed by the number's
// distance from the range's start that stays at least a quarter used: notes filed in the
// order made touch it in order. Other numbers (far from the rest) go to hashed slots (open
// addressing, linear probing, at most three quarters full), where an erase moves later
// numbers of its run back, so there are no tombstones. Neither part allocates for a number
// filed, or keeps a chain of nodes to follow.

#include <cstddef>
#include <memory>
#include <vector>

class Node;

class NodeIndexNumbers {
public:
    NodeIndexNumbers() = default;
    NodeIndexNumbers(const NodeIndexNumbers&) = delete;
    NodeIndexNumbers& operator=(const NodeIndexNumbers&) = delete;

    std::size_t size() const { return mSize; }
    // The note filed first under the number, or null.
    Node* Find(unsigned long number) const;
    // Asks for the memory where the number's note is found.
    void AskFor(unsigned long number) const;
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
    // The array of numbers in place may always be this long, whatever its use.
    static constexpr std::size_t kLeastInPlace = 1024;
    // Numbers from here up are always hashed, so that the range held in place cannot wrap.
    static constexpr unsigned long kHashedFrom = ~0ul / 2;

    // Below the start, the difference wraps round to a large one.
    bool InPlace(unsigned long number) const { return number - mFirst < mInPlace.size(); }
    Node*& PlaceOf(unsigned long number) { return mInPlace[number - mFirst]; }
    // Makes the range of numbers in place reach the number when its array would stay a
    // quarter used, and moves the hashed numbers it then reaches into it; false when it may
    // not.
    bool Widen(unsigned long number);
    Node* AddHashed(unsigned long number, Node* note);
    std::size_t Locate(unsigned long number) const;
    std::size_t Home(unsigned long number) const;
    std::size_t Capacity() const { return mSlots ? mMask + 1 : 0; }
    // Moves every hashed number into slots of the capacity, a power of two, or into the
    // array when it reaches it.
    void Rehash(std::size_t capacity);

    unsigned long mFirst = 0;    // the number at the start of the range in place
    std::vector<Node*> mInPlace; // null: the number has no note
    std::unique_ptr<Slot[]> mSlots;
    std::size_t mMask = 0;
    unsigned mShift = 64;
    std::size_t mHashed = 0;
    std::size_t mSize = 0;
};
