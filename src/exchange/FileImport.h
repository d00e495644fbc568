#pragma once
// The files that become a tree of notes under a note made for them where they are dropped:
// outlines, mind maps and Brindlew files. The map's drop takes the note; this reads the
// file into it.

class Node;
class SFile;

class FileImport {
public:
    enum class Kind { kNone, kOPML, kMindMap, kBrindlew };

    // Outlines and mind maps by their extensions; Brindlew files by their creator or first
    // word.
    static Kind KindOf(SFile& file);

    // Reads the file under the note and names the note after the file; false when the file
    // is of none of the kinds, cannot be read or does not parse (the note's name then stays).
    // Nothing is shown of a parse failure: telling the user is the caller's.
    static bool Under(SFile& file, Node* note);
};
