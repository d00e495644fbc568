#pragma once
// The names of a document's notes in document order (each note followed by its descendants
// before its next sibling, the root left out), held in one buffer so that finding the names
// that begin with a text reads contiguous memory rather than every note. Made again when a
// name may have changed since it was made: a write of any note's name or of the names'
// default, a prototype given or taken, the definitions, or any tree's shape. A change of any
// other value leaves it as it is; a note is handed out only while that holds.

#include "toolbox/framework/MacTypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Attribute;
class Hypertext;
class Node;

class NoteNames {
public:
    // Brought up to date with the document; empty for none.
    void For(Hypertext* document);
    std::size_t size() const { return mNotes.size(); }
    Node* At(std::size_t i) const { return mNotes[i]; }
    std::string_view Name(std::size_t i) const {
        return std::string_view(mBytes).substr(mStarts[i], mStarts[i + 1] - mStarts[i]);
    }
    // Whether the note's name begins with the prefix, byte for byte.
    bool Begins(std::size_t i, std::string_view prefix) const {
        return mStarts[i + 1] - mStarts[i] >= prefix.size() &&
               std::string_view(mBytes).substr(mStarts[i], prefix.size()) == prefix;
    }
    // How many times the list was made, for those who check it is kept.
    unsigned long Builds() const { return mBuilds; }

private:
    const Hypertext* mDocument = nullptr;
    const Node* mRoot = nullptr;
    const Attribute* mNameAttribute = nullptr;
    unsigned long mNameRevision = 0;
    unsigned long long mDefinitions = 0;
    UInt64 mPrototypes = 0;
    unsigned long long mShape = 0;
    std::string mBytes;
    std::vector<std::size_t> mStarts{0};
    std::vector<Node*> mNotes;
    unsigned long mBuilds = 0;
};
