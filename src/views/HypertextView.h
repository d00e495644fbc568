#pragma once
// The base of every document window; through its change-listener side it hears the
// document's change deliveries. The answers given here are those of a view that is attached
// to no window, document or note; the window classes give their own.

#include "toolbox/framework/MacTypes.h"
#include "views/Changeable.h"

class HypertextDoc;
class MapPolicy;
class Node;
class Prefs;
class Window;

class HypertextView : public Changeable {
public:
    // The policy of the window's map, made on first use.
    virtual MapPolicy* GetMapPolicy() = 0;
    // Opens the text window of a note just made, unless it is hidden.
    virtual void TextWindowForNewNote(Node* note) = 0;

    // The view kind number; 0 names no kind.
    virtual int GetType() const { return 0; }
    // The note whose contents the window shows, or null.
    virtual Node* Viewing() const { return nullptr; }
    // The wrapper of the framework window, or null for a view that is no window.
    virtual Window* GetWindow() const { return nullptr; }
    // Whether the view belongs to the document; every view belongs to a null document.
    virtual bool IsIn(HypertextDoc* doc) const { return doc == nullptr; }
    // Checks the view's own consistency.
    virtual void ValidateMe() {}
    // Writes the window's pending edits into the note it shows.
    virtual void Inscribe() {}
    virtual void SetPreferences(const Prefs*) {}
    // Shows whether the document has unsaved changes.
    virtual void SetModified(bool) {}
    // Redraws what shows the note after the rules ran.
    virtual void UpdateAfterRules(const Node* note) { Update(note); }
    // Runs a layout that was put off while layout was suspended.
    virtual void LayoutIfNeeded() {}
    // Closes the window unconditionally.
    virtual void DoClose() {}
    // Scrolls so that the note is visible.
    virtual void ScrollTo(Node*) {}
    // Switches the view to another note.
    virtual void GoTo(Node*, long /*anchor*/, bool) {}
    // Whether the view carried the command out.
    virtual bool ObeyCommand(long /*command*/, void* /*param*/) { return false; }
    // The smallest size the window may take.
    virtual SInt16 GetMinimumHeight() const { return 0; }
    virtual SInt16 GetMinimumWidth() const { return 0; }
    // Handles the events waiting now, so that a long operation keeps the window responsive.
    virtual void ProcessEvents() {}
};
