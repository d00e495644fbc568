/*
 * Fills a link and its two anchors from a record. Each anchor is a start and a length, so an end
 * is turned into a length from the current start.
 */
#include "model/AnchoredLink.h"

#include "model/LinkRecord.h"
#include "model/Linked.h"

namespace {

Hypertext* DocumentOf(const LinkRecord& record) {
    return record.mSource ? record.mSource->GetHypertext() : nullptr;
}

// Without the test, -1 would become a huge unsigned length.
unsigned long Length(long n) { return n < 0 ? 0 : static_cast<unsigned long>(n); }

} // namespace

AnchoredLink::AnchoredLink(const LinkRecord& record)
    : Link(DocumentOf(record), record.mName.c_str(), record.mGuard.c_str(), record.mSource,
           record.mDest),
      mSourceAnchor{record.mSourceStart, Length(record.mSourceLength)},
      mDestAnchor{record.mDestStart, Length(record.mDestLength)} {}

void AnchoredLink::SetSourceStart(long start) { mSourceAnchor.start = start; }

void AnchoredLink::SetSourceLength(long length) { mSourceAnchor.length = Length(length); }

// Set the start first: with start 12, end 15 gives length 3, while end 8 gives -4 and so an empty
// anchor.
void AnchoredLink::SetSourceEnd(long end) { SetSourceLength(end - GetSourceStart()); }

void AnchoredLink::SetDestStart(long start) { mDestAnchor.start = start; }

void AnchoredLink::SetDestLength(long length) { mDestAnchor.length = Length(length); }

void AnchoredLink::SetDestEnd(long end) { SetDestLength(end - GetDestStart()); }
