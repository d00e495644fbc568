#include "model/FgvLink.h"

#include "hypertext/Hypertext.h"
#include "model/GuardField.h"
#include "model/LinkManager.h"
#include "model/LinkRecord.h"
#include "model/Linked.h"
#include "toolbox/framework/LException.h"

namespace {

// The document comes from the source end, so a record without one cannot make a link.
Hypertext* DocumentOf(const LinkRecord& record) {
    return ThrowIfNil_(record.mSource)->GetHypertext();
}

unsigned long Length(long n) { return n < 0 ? 0 : static_cast<unsigned long>(n); }

} // namespace

FgvLink::FgvLink(const LinkRecord& record)
    : Link(DocumentOf(record), record.mName.c_str(), record.mGuard.c_str(), record.mSource,
           record.mDest),
      mSourceAnchor(record.mSourceStart, Length(record.mSourceLength), false),
      mDestAnchor(record.mDestStart, Length(record.mDestLength), false), mRect(record.mRect) {
    if (Hypertext* document = GetHypertext()) {
        if (LinkManager* links = document->Links())
            links->Add(this);
    }
}

Link* FgvLink::Clone() const { return new FgvLink(LinkRecord(this)); }

bool FgvLink::GuardSatisfied(const char* word) {
    GuardField guard(Guard(), GetHypertext(), 0);
    return guard.Satisfied(word);
}

void FgvLink::SetSourceStart(long start) {
    mSourceAnchor.Set(start, mSourceAnchor.Length(), false);
}

void FgvLink::SetSourceLength(long length) {
    mSourceAnchor.Set(mSourceAnchor.Start(), static_cast<unsigned long>(length), false);
}

void FgvLink::SetSourceEnd(long end) { SetSourceLength(end - GetSourceStart()); }

void FgvLink::SetDestStart(long start) { mDestAnchor.Set(start, mDestAnchor.Length(), false); }

void FgvLink::SetDestLength(long length) {
    mDestAnchor.Set(mDestAnchor.Start(), static_cast<unsigned long>(length), false);
}

void FgvLink::SetDestEnd(long end) { SetDestLength(end - GetDestStart()); }
