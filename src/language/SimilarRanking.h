#pragma once
// The notes most like a target, as "similarTo" asks of every note an agent examines. Within
// an agent's pass the ranking is made once and kept while the document stays as it was;
// elsewhere it is made for each question.

#include "toolbox/framework/MacTypes.h"

#include <unordered_set>

class Hypertext;
class Node;

class SimilarRanking {
public:
    // Whether the note is among the count notes ranked most like the target; false when the
    // target has no word profile.
    bool Has(const Node* note, const Node* target, int count);

    // A number for a new pass, never 0.
    static UInt64 NewPass();
    // Marks the evaluations made while it lives as parts of the numbered pass.
    class StPass {
    public:
        explicit StPass(UInt64 pass);
        ~StPass();
        StPass(const StPass&) = delete;
        StPass& operator=(const StPass&) = delete;

    private:
        UInt64 mOuter;
    };

private:
    UInt64 mPass = 0; // none kept
    const Node* mTarget = nullptr;
    int mCount = 0;
    const Hypertext* mDocument = nullptr;
    UInt64 mContent = 0;
    std::unordered_set<const Node*> mNotes;
};
