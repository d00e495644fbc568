/*
 * Walks a text piece by piece, selecting each piece in the display so that a caller can copy it.
 * Next works out mEnd from mStart and selects the span; Advance then moves mStart past it, or Bump
 * does when the piece came out empty. Offsets count UTF-16 units, so the UTF-8 delimiter is
 * converted before its length is added.
 */
#include "text/Chunker.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "text/TextDisplay.h"
#include "text/TextSpace.h"
#include "toolbox/framework/LException.h"
#include "toolbox/text/TextUnits.h"

#include <algorithm>
#include <cwctype>

namespace {

void CloseEmptied(TextSpace* window) {
    if (!window)
        return;
    if (TextDisplay* display = window->GetDisplay()) {
        display->SelectAll();
        display->Delete();
    }
    window->DoClose();
}

bool IsSpace(char16_t c) { return c < 128 ? std::isspace(int(c)) != 0 : std::iswspace(c) != 0; }

} // namespace

Exploder::Chunker::Chunker(Node* note) : mWindow(nullptr, &CloseEmptied) {
    ThrowIfNil_(note);
    // The window is stored before its display is checked, so if ThrowIfNil_ throws, the member's
    // deleter still empties and closes it.
    mWindow.reset(TextSpace::CreateTextSpace(note->GetHypertext(), note, nullptr, false, 0));
    mWindow->Hide();
    mDisplay = ThrowIfNil_(mWindow->GetDisplay());
    ReadText();
}

Exploder::Chunker::Chunker(TextDisplay* display)
    : mWindow(nullptr, &CloseEmptied), mDisplay(ThrowIfNil_(display)) {
    ReadText();
}

Exploder::Chunker::~Chunker() = default;

void Exploder::Chunker::ReadText() {
    mUnits = toolbox::text::TextUnits::FromUTF8(mDisplay->Text());
    mLast = long(mUnits.size());
    long i = mLast;
    while (i > 0 && IsSpace(mUnits[std::size_t(i - 1)]))
        --i;
    mTrailingSpace = i;
}

long Exploder::Chunker::Last() const { return mLast; }

long Exploder::Chunker::GetFixedChunk() {
    // A size of 1 would give a selection length of 0, and a size of 0 a negative one, so the
    // default replaces both.
    if (mChunkSize < 2)
        mChunkSize = kDefaultChunkSize;
    mDisplay->Select(TextSpan(mStart, (unsigned long)(mChunkSize - 1)));
    mDisplay->ExpandSelectionToWordBoundary();
    const long end = mDisplay->GetSelection().End();
    mEnd = end;
    Normalize();
    return end;
}

long Exploder::Chunker::Next() {
    if (!HasTarget())
        return GetFixedChunk();
    mEnd = mDisplay->DoFind(mTarget.c_str(), mStart);
    // In "a,b" the find for "," gives 1: the piece ends at 2 when the delimiter is kept and at 1
    // when it is skipped, where Advance steps over it.
    if (mEnd >= mStart && !mSkip)
        mEnd += long(toolbox::text::TextUnits::FromUTF8(mTarget).size());
    // A result before mStart means no delimiter is left, so the rest of the text is the last
    // piece.
    if (mEnd < mStart)
        mEnd = Last();
    mDisplay->Select(TextSpan(mStart, (unsigned long)(mEnd - mStart)));
    Normalize();
    return mEnd;
}

void Exploder::Chunker::Advance() {
    if (HasTarget()) {
        mStart = mEnd;
        if (mSkip)
            mStart += long(toolbox::text::TextUnits::FromUTF8(mTarget).size());
    } else {
        // The blank between two pieces is in neither; anything else begins the next piece.
        mStart = mEnd;
        if (mStart < mLast && IsSpace(mUnits[std::size_t(mStart)]))
            ++mStart;
    }
}

void Exploder::Chunker::Bump() {
    mStart += HasTarget() ? long(toolbox::text::TextUnits::FromUTF8(mTarget).size()) : 1;
}

bool Exploder::Chunker::IsWhiteSpace() const { return mStart >= mTrailingSpace; }

void Exploder::Chunker::Normalize() {
    if (mEnd < 0 || mEnd > Last())
        mEnd = Last();
}
