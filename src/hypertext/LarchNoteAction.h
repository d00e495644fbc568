#pragma once
// Makes a note from a span of a note's text: named by the span, placed beside the note or
// inside it, and joined to the span by a "note" link there and a "note+" link back. Undo
// hides the note with its links; the note is destroyed only when the action goes undone.

#include "actions/NodeAction.h"

class HypertextView;
class Link;

class LarchNoteAction : public NodeAction {
public:
    static constexpr short kUndoText = 8;

    // A sibling after the source; 'asrt' for a source without a parent.
    LarchNoteAction(Node* source, long start, long length, HypertextView* view);
    // A child of the source after `after`, or first when none.
    LarchNoteAction(Node* source, Node* after, long start, long length, HypertextView* view);
    ~LarchNoteAction() override;

    Node* NewNote() const { return mNewNote; }
    Link* ForwardLink() const { return mForward; }
    Link* BackLink() const { return mBack; }

protected:
    void RedoSelf() override;
    void UndoSelf() override;
    // Selects the new note and opens it for editing.
    virtual void OpenNote();

private:
    Node* mSource;
    long mStart;
    long mLength;
    double mX = 0.0;
    double mY = 0.0;
    Node* mNewNote = nullptr; // owned only while undone
    Node* mContainer = nullptr;
    Node* mAfter = nullptr;
    Link* mForward = nullptr; // owned by the document's links
    Link* mBack = nullptr;
    HypertextView* mView; // not owned
};
