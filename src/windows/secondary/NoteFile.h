#pragma once
// A note's file attribute ("File") as the note windows' file buttons show and set it: the
// button names the file when it exists, and a file dropped or chosen is stored with its full
// path. Shared by every window that owns a file button.

class FileButton;
class Node;
class SFile;

class NoteFile {
public:
    static constexpr const char* kAttribute = "File";

    // Whether the note's file exists; false for no note.
    static bool Exists(const Node* note);
    // The button shows the note's file when it exists, and no file otherwise.
    static void Show(FileButton& button, const Node* note);
    // Stores the file, with its full path, as the note's file.
    static void Store(Node& note, const SFile& file);
};
