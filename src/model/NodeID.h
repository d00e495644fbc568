#pragma once
// A note's identity: a number and the name of the user who made the note. New numbers come
// from the clock and increase strictly within a run; numbers read from documents move the
// counter past themselves, so that notes made in separate runs do not collide.

#include "toolbox/framework/MacTypes.h"

#include <string>

class Hypertext;

class NodeID {
public:
    NodeID(UInt32 number, const std::string& creator);
    NodeID(UInt32 number, const unsigned char* creator);
    // A new number, and the user name of the document's preferences ("system" without).
    explicit NodeID(const Hypertext* hypertext);
    NodeID(const NodeID&) = default;
    NodeID& operator=(const NodeID&) = default;
    virtual ~NodeID() = default;

    virtual UInt32 GetID() const { return mNumber; }
    virtual const std::string& GetCreator() const { return mCreator; }
    // Gives this identity the next number, and answers it.
    virtual UInt32 MakeUnique(const Hypertext* hypertext);
    virtual bool Equal(const NodeID& other) const;
    virtual bool Equal(UInt32 number, const std::string& creator) const;
    virtual bool Equal(UInt32 number, const unsigned char* creator) const;
    // By number, then by creator; 1 when this one comes first in the order below.
    virtual int Compare(const NodeID& other) const;
    // From the highest number to the lowest.
    virtual bool operator<(const NodeID& other) const { return Compare(other) == 1; }

    // The next number to give out.
    static UInt32 last_id;

private:
    void Seen(UInt32 number);

    UInt32 mNumber;
    std::string mCreator;
};
