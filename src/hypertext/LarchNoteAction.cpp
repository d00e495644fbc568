/*
 * Makes one note from a span of another note's text, links the two both ways, and hides or shows
 * that same note as the action is undone and redone. The constructors only settle the container,
 * the sibling to follow and a first position. The first RedoSelf creates the note and its links;
 * later ones move the kept note back and unhide it. UndoSelf hides instead of destroying, so
 * mNewNote stays good for the next redo.
 */
#include "hypertext/LarchNoteAction.h"

#include "foundation/Change.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Views.h"
#include "model/LinkRecord.h"
#include "model/MapInterior.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"
#include "views/HypertextView.h"

namespace {

LinkRecord NoteLink(Node* from, Node* to, const char* type) {
    LinkRecord record;
    record.mSource = from;
    record.mDest = to;
    record.mName = type;
    record.mRect = SRect{-1, -1, -1, -1};
    return record;
}

} // namespace

LarchNoteAction::LarchNoteAction(Node* source, long start, long length, HypertextView* view)
    : NodeAction(nullptr, kUndoText, false), mSource(source), mStart(start), mLength(length),
      mView(view) {
    ThrowIf_(source == nullptr || source->Father() == nullptr);
    mContainer = source->Father();
    mAfter = source;
    source->ChoosePositionNear(mX, mY);
}

// A null source is not refused here: the container stays null, and RedoSelf throws before it uses
// either. Without a sibling to follow, the position starts at 0, 0.
LarchNoteAction::LarchNoteAction(Node* source, Node* after, long start, long length,
                                 HypertextView* view)
    : NodeAction(nullptr, kUndoText, false), mSource(source), mStart(start), mLength(length),
      mView(view) {
    if (source == nullptr)
        return;
    mContainer = source;
    mAfter = after;
    if (after)
        after->ChoosePositionNear(mX, mY);
}

LarchNoteAction::~LarchNoteAction() {
    // An undone note is hidden and belongs to the action; its links go with it.
    if (!IsDone() && mNewNote && mNewNote->IsHidden())
        delete mNewNote;
}

void LarchNoteAction::RedoSelf() {
    ThrowIfNil_(mSource);
    if (mNewNote == nullptr) {
        Hypertext* model = ThrowIfNil_(mSource->GetHypertext());
        std::string name;
        // A negative start or an empty span gives no text to name the note by, so the source's
        // name is used. Start 4 with length 5 takes the five characters from index 4.
        if (mStart >= 0 && mLength > 0)
            name = mSource->GetUnicodeText().substr(mStart, mLength).UTF8();
        else
            name = "Note for " + mSource->Name();
        {
            // The batch covers making and placing the note and ends with this block, before the
            // links are created.
            StChanges batch(mContainer);
            mNewNote = model->MakeNode(name, mContainer, mAfter, mX, mY);
            ThrowIfNil_(mNewNote);
            mTarget = mNewNote;
            // Beside the source as far as the container's frame shows it; redo keeps the place.
            MapInterior(mContainer).Settle(mNewNote);
            mNewNote->GetPosition(mX, mY);
            mContainer->Changed(Node::kChangeChildren);
        }
        // The span belongs to the source note, so it is the start of the forward link and the
        // destination of the back link. The new note's end has no span, written as start -1 and
        // length 0.
        LinkRecord forward = NoteLink(mSource, mNewNote, "note");
        forward.mSourceStart = mStart;
        forward.mSourceLength = mLength;
        forward.mDestStart = -1;
        forward.mDestLength = 0;
        mForward = ThrowIfNil_(model->CreateLink(forward));
        LinkRecord back = NoteLink(mNewNote, mSource, "note+");
        back.mSourceStart = -1;
        back.mSourceLength = 0;
        back.mDestStart = mStart;
        back.mDestLength = mLength;
        mBack = ThrowIfNil_(model->CreateLink(back));
    } else {
        StChanges batch(mSource);
        // The links were made with the note on the first run and are not made again.
        mNewNote->DoMoveToInternal(mContainer, mAfter, mX, mY);
        mNewNote->Hide(false);
    }
    OpenNote();
}

void LarchNoteAction::UndoSelf() {
    if (mNewNote == nullptr)
        return;
    mSource->Select();
    mNewNote->Hide(true);
}

void LarchNoteAction::OpenNote() {
    if (mNewNote == nullptr)
        return;
    mNewNote->Select();
    Hypertext* model = mNewNote->GetHypertext();
    // The window the command came from may have closed since.
    if (mView && model && model->HasView(mView)) {
        mView->NewlyCreated(mNewNote);
        return;
    }
    if (model)
        model->ViewFactory(Views::kText, mNewNote);
}
