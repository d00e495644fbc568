#pragma once
// One edit of a note's text as the engine reports it: where it happened, the signed change
// of length (characters added when positive, removed when negative) and the character just
// typed when exactly one was added. Text-link anchors move by it.

#include "toolbox/framework/MacTypes.h"

class TextModRecord {
public:
    TextModRecord() = default;
    TextModRecord(SInt32 offset, SInt32 delta, UInt32 character = 0)
        : mOffset(offset), mDelta(delta), mCharacter(character) {}
    TextModRecord(const TextModRecord&) = default;
    TextModRecord& operator=(const TextModRecord&) = default;
    virtual ~TextModRecord() = default;

    SInt32 Offset() const { return mOffset; }
    SInt32 Delta() const { return mDelta; }
    // Kept from the last one-character insertion across other edits.
    UInt32 Character() const { return mCharacter; }

    void Record(SInt32 offset, SInt32 delta) {
        mOffset = offset;
        mDelta = delta;
    }
    void SetCharacter(UInt32 character) { mCharacter = character; }

    bool operator==(const TextModRecord& other) const {
        return mOffset == other.mOffset && mDelta == other.mDelta && mCharacter == other.mCharacter;
    }

private:
    SInt32 mOffset = 0;
    SInt32 mDelta = 0;
    UInt32 mCharacter = 0;
};
