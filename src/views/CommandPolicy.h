#pragma once
// What the commands of a document window mean in its kind of view: navigation, following
// links and wiki words, renaming, going inside, indenting and finding. The window hands the
// commands it does not carry out itself to its command policy; the policy acts through its
// window, the window's document, the notes and the window's panes, and posts what the user
// can undo to the window.

#include "model/TextSpan.h"

#include <string>

class HypertextView;
class Hypertext;
class LAction;
class Link;
class MapPane;
class Node;
class NodeVector;
class Prefs;
class TextDisplay;

class CommandPolicy {
public:
    explicit CommandPolicy(HypertextView* view) : mView(view) {}
    CommandPolicy(const CommandPolicy&) = delete;
    CommandPolicy& operator=(const CommandPolicy&) = delete;
    virtual ~CommandPolicy() = default;

    HypertextView* GetView() const { return mView; }

    // The whole list locks when its first note is unlocked and unlocks when it is locked.
    virtual void ToggleLock(const NodeVector& notes);
    // The text window of each note's original, in list order.
    virtual void OpenTextSpaces(const NodeVector& notes);
    // Goes back to the note read before.
    virtual void Backup();
    virtual bool Navigate();
    virtual bool CanNavigate() const;
    virtual void Explode(Node* note);
    // The text window of the selected note.
    virtual void OpenView() const;

    // Link following; each answers whether a link (or a note) was followed.
    virtual bool FollowTextLink(long offset);
    // The note's plain link for the word, else the word as a wiki word.
    virtual bool FollowPlainLink(const std::string& name);
    virtual bool FollowGraphicsLink(const Link* link);
    virtual bool FollowDefaultLink();
    // A web link opens in the browser and leaves the window as it is.
    virtual bool DoFollowLink(const Link* link);

    // Outline editing.
    virtual void IndentSelectedSpace();
    // Into the nearest elder sibling that can take children, as its last child.
    virtual void Indent(Node* note);
    // Only notes of one parent, with a sibling to go into, are indented.
    virtual void Indent(const NodeVector& notes);
    virtual void UnIndentSelectedSpace();
    virtual void UnIndent(const NodeVector& notes);
    // Into the grandparent, right after the old parent; nothing for a top-level note.
    virtual void UnIndent(Node* note);

    virtual void SetFont(long font);
    virtual void SelectAll() {}
    // The user picks one of the selected note's outgoing links, and the window goes there.
    virtual bool BrowseLinks();

    // Finding; plain windows find nothing.
    virtual bool FindText(const std::string&, unsigned char /*matchCase*/,
                          unsigned char /*thisNoteOnly*/) {
        return false;
    }
    virtual bool FindAgain(unsigned char /*wrap*/, unsigned char /*thisNoteOnly*/) { return false; }
    virtual bool CanFindAgain() const { return false; }
    virtual void ClearFindString() {}

    // The note's original asks for a new name, unless it is the root or the window cannot edit.
    virtual void Rename(Node* note, bool allowSeparators);
    // The window shows the note's contents, the selection cleared.
    virtual void GoInside(Node* note);
    virtual bool CanGoInside(const Node* note) const;

    // Keys and moves.
    virtual void PageUp() {}
    virtual void PageDown() {}
    virtual void GoLeft();
    virtual void GoRight();
    // The parent of the selected note or, with none, of the window's note.
    virtual void GoUp();
    virtual void GoDown();
    virtual void GoNext();
    virtual void GoPrevious();
    virtual void GoHome() {}
    virtual void GoEnd() {}

    // What the policy reaches through its window.
    virtual const Prefs* GetPreferences() const;
    virtual Hypertext* GetHypertext() const;
    virtual Node* MyPlace() const;
    virtual MapPane* GetMapPane() const;
    virtual TextDisplay* GetTextDisplay() const;
    virtual Node* GetSelectedCell() const;
    virtual TextSpan GetTextSelection() const;
    virtual bool IsInView(const Node* note) const;
    virtual Node* GetParentNode() const;
    // Nothing for no note.
    virtual void GoTo(Node* note, long offset);
    // Played just before the window goes inside the note; views that animate it override.
    virtual void EnactGoInside(Node*) {}
    // Whether the window animates its moves ("MapEnacted").
    virtual bool Enacting() const;
    virtual bool FollowWikiLink(const std::string& name);
    // A new note of that name, last in the window's note, from the note sheet; false when
    // the user cancels it.
    virtual bool MakeWikiNote(const std::string& name);
    // The window passes the action up to the document's undoer, which owns it from then on.
    virtual void PostAction(LAction* action);
    // Whether one of the note's elder siblings can take children.
    virtual bool CanIndent(const Node* note);

    static bool ByOutlineOrder(const Node* a, const Node* b);

protected:
    // Moves of the views with a map pane; each does nothing without a pane or a selection.
    // Scrolls the map pane by its frame height less 32 pixels of overlap, up or down.
    void PageMap(bool down);
    // The note after the selected one in the pane's order; before it, when that is in view.
    void GoNextShown();
    void GoPreviousShown();
    // Expands the selected note where needed and goes to its first child.
    void GoToFirstChild();

private:
    HypertextView* mView; // not owned
};
