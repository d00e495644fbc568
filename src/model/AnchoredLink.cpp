#include "model/AnchoredLink.h"

#include "model/LinkRecord.h"
#include "model/Linked.h"

namespace {

Hypertext* DocumentOf(const LinkRecord& record) {
    return record.mSource ? record.mSource->GetHypertext() : nullptr;
}

unsigned long Length(long n) { return n < 0 ? 0 : static_cast<unsigned long>(n); }

} // namespace

AnchoredLink::AnchoredLink(const LinkRecord& record)
    : Link(DocumentOf(record), record.mName.c_str(), record.mGuard.c_str(), record.mSource,
           record.mDest),
      mSourceAnchor(record.mSourceStart, Length(record.mSourceLength), false),
      mDestAnchor(record.mDestStart, Length(record.mDestLength), false) {}

void AnchoredLink::SetSourceStart(long start) {
    mSourceAnchor.Set(start, mSourceAnchor.Length(), false);
}

void AnchoredLink::SetSourceLength(long length) {
    mSourceAnchor.Set(mSourceAnchor.Start(), Length(length), false);
}

void AnchoredLink::SetSourceEnd(long end) { SetSourceLength(end - GetSourceStart()); }

void AnchoredLink::SetDestStart(long start) { mDestAnchor.Set(start, mDestAnchor.Length(), false); }

void AnchoredLink::SetDestLength(long length) {
    mDestAnchor.Set(mDestAnchor.Start(), Length(length), false);
}

void AnchoredLink::SetDestEnd(long end) { SetDestLength(end - GetDestStart()); }
