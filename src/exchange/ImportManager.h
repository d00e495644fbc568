#pragma once
// Recognises structured text pasted or dropped as a new note (a contact card, a table,
// tab-indented text) and turns it into attributes and child notes of that note. All the
// work happens when it is made.

#include <string>

class Node;

class ImportManager {
public:
    // The text in the model's encoding; the note is not owned.
    ImportManager(const std::string& text, Node* note);

    // A table or tab-indented text was imported. A card alone fills the note but does not
    // count, so that a drop goes on with its own handling.
    bool IsValid() const { return mValid; }

private:
    std::string mText;
    Node* mNote; // not owned
    bool mValid = false;
};
