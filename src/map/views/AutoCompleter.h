#pragma once
// Completes the text of an editor pane with the name of a note that begins with it. An edit
// or a step through the choices activates it; the owner's next tick runs Do, which puts the
// suggested name into the pane with the completed part selected, so that typing on replaces
// it and Backspace removes it.

#include "map/views/NoteNames.h"

#include <string>

class EditorPane;
class Hypertext;
class Node;

class AutoCompleter {
public:
    AutoCompleter() = default;
    AutoCompleter(const AutoCompleter&) = delete;
    AutoCompleter& operator=(const AutoCompleter&) = delete;
    virtual ~AutoCompleter() = default;

    virtual bool Get() const { return mActive; }
    virtual void Set(bool active) { mActive = active; }
    // The pane whose text is completed; not owned.
    virtual void Editing(EditorPane* editor) { mEditor = editor; }
    // One completion step, when active and bound to a pane.
    virtual void Do(Hypertext* document);
    // The note whose name completes the prefix: the choice-th match in document order,
    // else the first, else none.
    virtual Node* Suggest(Hypertext* document, const std::string& prefix);
    // The next step drops the completion instead of completing.
    virtual void Inhibit() { mInhibit = true; }
    virtual void NextChoice();
    virtual void PreviousChoice();

    int Choice() const { return mChoice; }
    const NoteNames& Names() const { return mNames; }
    bool Inhibited() const { return mInhibit; }

    // Whether the note's name starts with the prefix, compared byte for byte (UTF-8 keeps
    // whole characters so) without copying the name.
    static bool NameBegins(const Node* note, const std::string& prefix);

private:
    bool mActive = false;
    bool mInhibit = false;
    int mChoice = 0;
    EditorPane* mEditor = nullptr; // not owned
    // The document's names, read in one buffer at each step rather than note by note.
    NoteNames mNames;
};
