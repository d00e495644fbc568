#pragma once
// A link with a text anchor at each end, made from a record: what the links of the
// application's documents and of the sibling format share. A negative length read or set
// is an empty anchor; setting an anchor clears its flag.

#include "model/Link.h"
#include "model/TextSpan.h"

class LinkRecord;

class AnchoredLink : public Link {
public:
    // A source anchor starting at 0 or later.
    bool IsTextLink() const override { return mSourceAnchor.Start() >= 0; }
    bool IsPlainLink() const override { return mSourceAnchor.IsEmpty(); }

    long GetSourceStart() const override { return mSourceAnchor.Start(); }
    long GetSourceLength() const override { return long(mSourceAnchor.Length()); }
    long GetSourceEnd() const override { return GetSourceStart() + GetSourceLength(); }
    long GetDestStart() const override { return mDestAnchor.Start(); }
    long GetDestLength() const override { return long(mDestAnchor.Length()); }
    long GetDestEnd() const override { return GetDestStart() + GetDestLength(); }
    void SetSourceStart(long start) override;
    void SetSourceLength(long length) override;
    void SetSourceEnd(long end) override;
    void SetDestStart(long start) override;
    void SetDestEnd(long end) override;
    void SetDestLength(long length) override;

    const TextSpan& SourceAnchor() const { return mSourceAnchor; }
    const TextSpan& DestAnchor() const { return mDestAnchor; }

protected:
    // The record's name, guard, ends and anchors, in the document of its source end (none
    // without one).
    explicit AnchoredLink(const LinkRecord& record);

private:
    TextSpan mSourceAnchor;
    TextSpan mDestAnchor;
};
