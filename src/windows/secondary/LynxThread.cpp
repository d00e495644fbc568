/*
 * Ranks a document's notes against one viewed note without holding up the event loop. Run updates
 * the word profile, scores the notes and hands the best to the palette; Pace and YieldSlice break
 * up both loops, and a false answer from either ends Run at once.
 */
#include "windows/secondary/LynxThread.h"

#include "hypertext/Hypertext.h"
#include "hypertext/NoteRoll.h"
#include "language/Lynx.h"
#include "language/ProfileBuild.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/sys/Clock.h"
#include "windows/secondary/LynxView.h"

#include <utility>

namespace {

std::size_t sSliceNotes = 0;
std::size_t sSlicesYielded = 0;

} // namespace

LynxThread::LynxThread(LynxView* palette, const Node* note)
    : LThread(false), mPalette(palette), mDocument(note ? note->GetHypertext() : nullptr),
      mNote(note) {}

void LynxThread::SetSliceNotes(std::size_t notes) { sSliceNotes = notes; }

std::size_t LynxThread::SlicesYielded() { return sSlicesYielded; }

void LynxThread::ResetSlicesYielded() { sSlicesYielded = 0; }

void LynxThread::DeleteThread(void* result) {
    if (LynxView* palette = std::exchange(mPalette, nullptr))
        palette->ForgetThread(this);
    LThread::DeleteThread(result);
}

Node* LynxThread::Viewed() const { return mNote.Get(mDocument); }

bool LynxThread::YieldSlice() {
    ++sSlicesYielded;
    Yield();
    // The slice starts afresh after the yield, so time spent waiting isn't charged to it.
    mInSlice = 0;
    mSliceStart = toolbox::Clock::Microseconds();
    mViewed = Viewed();
    return mViewed != nullptr;
}

bool LynxThread::Pace() {
    ++mInSlice;
    // With a limit of 5, the fifth note ends the slice. With 0, the clock is first read at note
    // 32.
    const bool full = sSliceNotes != 0 && mInSlice >= sSliceNotes;
    const bool late = mInSlice % kNotesBetweenClockReadings == 0 &&
                      toolbox::Clock::Microseconds() - mSliceStart >= kSliceMicroseconds;
    return !(full || late) || YieldSlice();
}

void* LynxThread::Run() {
    if (!YieldSlice())
        return nullptr;
    {
        ProfileBuild build(mDocument);
        if (build.Needed()) {
            const NoteRoll roll(mDocument);
            for (std::size_t i = 0; i < roll.size(); ++i) {
                if (Node* n = roll.At(i))
                    build.Add(n);
                if (!Pace())
                    return nullptr;
            }
            build.Finish();
        }
    }
    if (!YieldSlice())
        return nullptr;
    // A new roll is taken because the notes may have changed during the yield.
    const NoteRoll roll(mDocument);
    Lynx::Ranking ranking(mViewed, mDocument);
    for (std::size_t i = 0; i < roll.size(); ++i) {
        if (Node* n = roll.At(i))
            ranking.Consider(mViewed, n, i);
        if (!Pace())
            return nullptr;
    }
    NodeVector similar;
    // Best returns the places given to Consider, which the roll turns back into notes. Nothing in
    // Run yields from here on.
    for (std::size_t place : ranking.Best(kMostShown))
        if (Node* n = roll.At(place))
            similar.push_back(n);
    if (mPalette)
        mPalette->DoSet(similar);
    return nullptr;
}
