#pragma once
// Walks a note's text piece by piece for the exploder: fixed-size pieces widened to whole
// words, or the text between delimiters. It opens a hidden text window on the note and
// empties the note's text when it is done.

#include "text/Exploder.h"

#include <memory>
#include <string>

class TextSpace;

class Exploder::Chunker {
public:
    // Opens a hidden note text window on the note.
    explicit Chunker(Node* note);
    // Walks a display that some other window shows; nothing is emptied at the end.
    explicit Chunker(TextDisplay* display);
    Chunker(const Chunker&) = delete;
    Chunker& operator=(const Chunker&) = delete;
    // Empties the walked note's text and closes the window.
    virtual ~Chunker();

    virtual TextDisplay* Text() const { return mDisplay; }
    virtual long Start() const { return mStart; }
    virtual long End() const { return mEnd; }
    virtual long Last() const;
    virtual void StartAt(long offset) { mStart = offset; }
    virtual void EndAt(long offset) { mEnd = offset; }
    virtual void TargetString(const std::string& target) { mTarget = target; }
    virtual const std::string& TargetString() const { return mTarget; }
    virtual bool HasTarget() const { return !mTarget.empty(); }
    virtual bool SkipDelimiter() const { return mSkip; }
    virtual void SkipDelimiter(bool on) { mSkip = on; }
    virtual long ChunkSize() const { return mChunkSize; }
    virtual void ChunkSize(long size) { mChunkSize = size; }
    // Selects the next piece; answers its end.
    virtual long GetFixedChunk();
    virtual long Next();
    virtual void Advance();
    // Past an empty piece.
    virtual void Bump();
    virtual bool empty() const { return mStart >= Last(); }
    // Whether the text from the piece's start to the end of the whole text is white space.
    virtual bool IsWhiteSpace() const;
    virtual void Normalize();

private:
    // The walk never changes the text: its length and where its trailing white space begins
    // are read once.
    void ReadText();

    std::unique_ptr<TextSpace, void (*)(TextSpace*)> mWindow;
    TextDisplay* mDisplay = nullptr; // not owned
    long mStart = 0;
    long mEnd = 0;
    std::string mTarget;
    bool mSkip = false;
    long mChunkSize = 0;
    std::u16string mUnits; // the text as read once
    long mLast = 0;
    long mTrailingSpace = 0; // the offset from which only white space follows
};
