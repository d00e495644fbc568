#pragma once
// Turns a text file into a new note named after the file, with the file's text as its text
// and the first style record of its resource fork as its style runs. The text's character
// set is found as TextFileEncoding says, a stored type of Mac text or a style record marking
// Mac text; its line breaks become the note's. Made on the stack for one import.

#include "exchange/TextFileEncoding.h"
#include "toolbox/framework/MacTypes.h"

#include <string>

class Node;
class SFile;

class TextImporter {
public:
    // The note goes under the parent, after the sibling when one is given.
    TextImporter(SFile& file, Node* parent, Node* after);
    virtual ~TextImporter() = default;
    TextImporter(const TextImporter&) = delete;
    TextImporter& operator=(const TextImporter&) = delete;

    // The new note, or none without a parent or when the file cannot be read.
    virtual Node* Import();
    virtual Handle TextFromFile();
    virtual Handle StyleFromFile();

    // The file's whole data fork, owned by the caller; none when the file cannot be opened for
    // reading. A failed allocation throws memFullErr.
    static Handle TextFromFile(SFile& file);
    // The first style record of the file's resource fork, owned by the caller; none when the
    // fork cannot be read or holds none. Never throws.
    static Handle StyleFromFile(SFile& file);
    // The character set of the file's bytes; styled: the file has a style record.
    static TextFileEncoding::Kind EncodingOf(SFile& file, const std::string& bytes, bool styled);
    // Every byte from 0 to 5 becomes a space, in place; answers the same handle.
    static Handle FilterIllegals(Handle text);

private:
    SFile& mFile;
    Node* mParent;
    Node* mAfter;
};
