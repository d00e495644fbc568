#pragma once
// Makes a note from a span of a note's text: the new note, named after the span, goes into a
// container of notes beside the source (made when missing), the span and the new note are
// linked both ways, and the new note's text window opens. Undo hides what the action made;
// the links stay. Destroyed while undone, the action takes the new note (and the container it
// made) with it.

#include "actions/NodeAction.h"

#include <string>

class Link;

class NoteAction : public NodeAction {
public:
    // The name of the container that gathers the notes made from text.
    static const char* NoteContainerName;

    // A source note without a parent is an internal error ('asrt'); a container that cannot
    // be made throws 'nilP'.
    NoteAction(Node* note, long start, long length);
    ~NoteAction() override;

    Node* NewNote() const { return mNote; }
    Node* Container() const { return mContainer; }
    Link* ForwardLink() const { return mForward; }
    Link* BackLink() const { return mBack; }

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    // The span's characters, or "Note for " and the source's name without a span.
    std::string NameForNote() const;
    Link* MakeLink(Node* source, long sourceStart, long sourceLength, Node* dest, long destStart,
                   long destLength) const;

    Node* mSource = nullptr; // not owned
    long mStart;
    long mLength;
    double mX = 0.0;
    double mY = 0.0;
    Node* mNote = nullptr;
    Node* mParent = nullptr;        // not owned
    Node* mContainerLast = nullptr; // not owned
    Node* mContainer = nullptr;
    bool mMadeContainer = false;
    Node* mParentLast = nullptr; // not owned
    double mContainerX = 0.0;
    double mContainerY = 0.0;
    Link* mForward = nullptr; // not owned
    Link* mBack = nullptr;    // not owned
};
