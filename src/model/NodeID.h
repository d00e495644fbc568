#pragma once
// A note's identity: a number given out from the clock, never repeated within a run, and
// the name of the user who made the note.

#include <string>

class Hypertext;

class NodeID {
public:
    NodeID(unsigned long number, const std::string& creator);
    explicit NodeID(const Hypertext* hypertext);
    virtual ~NodeID() = default;

    virtual unsigned long GetID() const { return mNumber; }
    virtual const std::string& GetCreator() const { return mCreator; }
    // Gives the note the next number of this run.
    virtual void MakeUnique(const Hypertext* hypertext);
    virtual bool Equal(const NodeID& other) const;
    virtual bool Equal(unsigned long number, const std::string& creator) const;
    // 1 when this identity sorts after the other by number, then by creator; -1 before.
    virtual int Compare(const NodeID& other) const;
    virtual bool operator<(const NodeID& other) const { return Compare(other) == 1; }

    // The next number to give out.
    static unsigned long last_id;

private:
    unsigned long mNumber;
    std::string mCreator;
};
