/*
 * Finds or makes the container and works out the map positions when the action is built, then
 * makes the note and its two links on the first redo. RedoSelf throws when the constructor was
 * given no note, since there is then no source and no container. Later redos make nothing new:
 * they move the same nodes back to the recorded places and show them, and undo hides them.
 */
#include "actions/NoteAction.h"

#include "hypertext/FablegroveViews.h"
#include "hypertext/Hypertext.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/TextPosition.h"
#include "toolbox/framework/LException.h"

const char* NoteAction::NoteContainerName = "Notes";

NoteAction::NoteAction(Node* note, long start, long length)
    : NodeAction(nullptr, 8, false), mSource(note), mStart(start), mLength(length) {
    if (!note)
        return;
    mParent = note->Father();
    ThrowIf_(mParent == nullptr);
    mContainer = mParent->FindChildNamed(NoteContainerName);
    if (!mContainer) {
        mParentLast = mParent->YoungestSon();
        if (mParentLast)
            note->CalculateMapPosition(mParent, mParentLast, nullptr, mContainerX, mContainerY);
        Hypertext* hypertext = mParent->GetHypertext();
        mContainer = hypertext ? hypertext->MakeNode(NoteContainerName, mParent, mParentLast,
                                                     mContainerX, mContainerY)
                               : nullptr;
        ThrowIfNil_(mContainer);
        // Undo hides, and the destructor deletes, only a container made here; one that was found
        // may hold other notes and is left alone.
        mMadeContainer = true;
    }
    // An empty container has no last child, so the new note gets no elder sibling and keeps the
    // map position 0, 0.
    mContainerLast = mContainer->YoungestSon();
    if (mContainerLast)
        note->CalculateMapPosition(mContainer, mContainerLast, nullptr, mX, mY);
}

NoteAction::~NoteAction() {
    if (IsDone())
        return;
    // The new note goes before its container, which would otherwise take it along.
    delete mNote;
    if (mMadeContainer)
        delete mContainer;
}

std::string NoteAction::NameForNote() const {
    if (mStart < 0 || mLength < 1)
        return "Note for " + mSource->Name();
    const std::string text = mSource->GetText();
    // The span counts characters, while substr counts bytes, so both ends are converted. In "café
    // bar", start 5 and length 3 give bytes 6 and 9, since the é takes two bytes in UTF-8, and the
    // name is "bar".
    const std::size_t from = TextPosition::ToByte(text, mStart);
    const std::size_t to = TextPosition::ToByte(text, mStart + mLength);
    return text.substr(from, to - from);
}

Link* NoteAction::MakeLink(Node* source, long sourceStart, long sourceLength, Node* dest,
                           long destStart, long destLength) const {
    LinkRecord record;
    record.mSource = source;
    record.mDest = dest;
    record.mSourceStart = sourceStart;
    record.mSourceLength = sourceLength;
    record.mDestStart = destStart;
    record.mDestLength = destLength;
    record.mRect = SRect(-1, -1, -1, -1);
    Hypertext* hypertext = mSource->GetHypertext();
    return hypertext ? hypertext->CreateLink(record) : nullptr;
}

void NoteAction::RedoSelf() {
    ThrowIfNil_(mSource);
    ThrowIfNil_(mContainer);
    Hypertext* hypertext = mSource->GetHypertext();
    // The note and links survive an undo, so making them again here would leave duplicates after
    // each redo.
    if (!mNote) {
        ThrowIfNil_(hypertext);
        mNote = hypertext->MakeNode(NameForNote(), mContainer, mContainerLast, mX, mY);
        ThrowIfNil_(mNote);
        mTarget = mNote;
        // Start -1 with length 0 stands for no span: the new note's end of both links is the note
        // as a whole.
        mForward = ThrowIfNil_(MakeLink(mSource, mStart, mLength, mNote, -1, 0));
        mBack = ThrowIfNil_(MakeLink(mNote, -1, 0, mSource, mStart, mLength));
    }
    // The container is put back and shown before the note that goes inside it.
    if (mMadeContainer) {
        mContainer->DoMoveToInternal(mParent, mParentLast, mContainerX, mContainerY);
        mContainer->Hide(false);
    }
    mNote->DoMoveToInternal(mContainer, mContainerLast, mX, mY);
    mNote->Hide(false);
    mNote->Select();
    auto* views = hypertext ? dynamic_cast<FablegroveViews*>(hypertext->ViewMaker()) : nullptr;
    if (views)
        views->TextSpace(mNote);
}

void NoteAction::UndoSelf() {
    if (mNote) {
        // The selection returns to the source before the selected new note is hidden.
        mSource->Select();
        mNote->Hide(true);
    }
    if (mMadeContainer)
        mContainer->Hide(true);
}
