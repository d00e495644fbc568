#pragma once
// Turns the private record stream back into notes and links under a parent note. Outside
// data (any program's clipboard, dropped files) may be cut short or corrupted: a record that
// cannot be read ends the paste, and the notes and links made before it stay.

#include "platform/Serializer.h"

#include <map>
#include <string>

class LStream;

class ClipboardReader : public Serializer {
public:
    // Reads the whole stream at once; the data stays the caller's.
    ClipboardReader(char** data, Node* parent, Node* after);

    // The first note made, or none.
    virtual Node* Result() const { return mResult; }
    virtual void Serialize();
    // None when the document made no note.
    virtual Node* ReadNode(LStream& in);
    virtual void ReadLink(LStream& in);
    virtual void ReadProperties(LStream& in);

private:
    char** mData;
    Node* mParent;
    Node* mAfter;
    Node* mResult = nullptr;
    std::map<unsigned long, Node*> mNodes;
    std::map<std::string, std::string> mProperties;
};
