#pragma once
// A note and its similarity score, as a ranking keeps them.

class Node;

class LynxRecord {
public:
    LynxRecord(Node* note, double score) : mNote(note), mScore(score) {}
    LynxRecord(const LynxRecord&) = default;
    LynxRecord& operator=(const LynxRecord&) = default;
    virtual ~LynxRecord() = default;

    virtual bool operator<(const LynxRecord& other) const { return mScore < other.mScore; }
    virtual bool operator>(const LynxRecord& other) const { return mScore > other.mScore; }

    Node* mNote;
    double mScore;
};
