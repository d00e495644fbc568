#pragma once
// The similar-notes palette's computation: a cooperative thread that brings the document's
// word profile up to date and ranks the notes most like the viewed note, in slices that each
// yield to the event loop, so that the program answers the user throughout. Between slices
// the user may edit or delete notes: the thread finds its notes again by identity, passes
// over those gone, and stops without a result when the viewed note itself is gone.

#include "hypertext/NoteReference.h"
#include "toolbox/framework/LThread.h"
#include "toolbox/framework/MacTypes.h"

#include <cstddef>

class Hypertext;
class LynxView;
class Node;

class LynxThread : public LThread {
public:
    // The most notes the palette lists.
    static constexpr int kMostShown = 10;
    // A slice ends once it has run this long.
    static constexpr UInt64 kSliceMicroseconds = 10000;
    // The clock is read once every so many notes.
    static constexpr std::size_t kNotesBetweenClockReadings = 32;

    LynxThread(LynxView* palette, const Node* note);

    // Forgets the palette first, so that a thread deleted while it runs never reports.
    void DeleteThread(void* result = nullptr) override;

    // A slice also ends after so many notes; 0, the default, leaves it to the clock. For
    // tests, which count slices rather than time them.
    static void SetSliceNotes(std::size_t notes);
    // Slices that ended with a yield since the count was last reset.
    static std::size_t SlicesYielded();
    static void ResetSlicesYielded();

protected:
    void* Run() override;

private:
    // The viewed note, looked up again; none once it is gone.
    Node* Viewed() const;
    // Counts a note into the slice; at its end, yields. False when the viewed note went
    // while the thread waited.
    bool Pace();
    bool YieldSlice();

    LynxView* mPalette;   // not owned; cleared as the thread goes
    Hypertext* mDocument; // not owned
    NoteReference mNote;
    // The viewed note as the last slice found it.
    Node* mViewed = nullptr;
    std::size_t mInSlice = 0;
    UInt64 mSliceStart = 0;
};
