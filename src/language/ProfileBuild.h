#pragma once
// The document's word profile built again from its notes' profiles a note at a time, so that
// the work can be spread over slices; finished, the document holds what PrepareLynx builds.

#include <memory>
#include <vector>

class Hypertext;
class Lynx;
class Node;

class ProfileBuild {
public:
    explicit ProfileBuild(Hypertext* document);
    ~ProfileBuild();
    ProfileBuild(const ProfileBuild&) = delete;
    ProfileBuild& operator=(const ProfileBuild&) = delete;

    // Whether the document's profile is to be built now: never built, a small document, or
    // one built over a minute ago. The same answer for the whole build.
    bool Needed() const { return mNeeded; }
    // Counts the note's words; an alias counts nothing, its original counts for it.
    void Add(const Node* note);
    // The document takes the profile, stamped now; nothing when none was needed.
    void Finish();

private:
    Hypertext* mDocument;
    bool mNeeded;
    // Counts by the numbers of the document's word table.
    std::unique_ptr<Lynx> mTable;
    std::vector<int> mHolding;
};
