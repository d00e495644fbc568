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
    bool IsTextLink() const override { return mSourceAnchor.start >= 0; }
    bool IsPlainLink() const override { return mSourceAnchor.length == 0; }

    long GetSourceStart() const override { return mSourceAnchor.start; }
    long GetSourceLength() const override { return long(mSourceAnchor.length); }
    long GetSourceEnd() const override { return GetSourceStart() + GetSourceLength(); }
    long GetDestStart() const override { return mDestAnchor.start; }
    long GetDestLength() const override { return long(mDestAnchor.length); }
    long GetDestEnd() const override { return GetDestStart() + GetDestLength(); }
    void SetSourceStart(long start) override;
    void SetSourceLength(long length) override;
    void SetSourceEnd(long end) override;
    void SetDestStart(long start) override;
    void SetDestEnd(long end) override;
    void SetDestLength(long length) override;

    TextSpan SourceAnchor() const { return mSourceAnchor.Span(); }
    TextSpan DestAnchor() const { return mDestAnchor.Span(); }

protected:
    // The record's name, guard, ends and anchors, in the document of its source end (none
    // without one).
    explicit AnchoredLink(const LinkRecord& record);

private:
    // A document holds a few links for each note: an anchor is kept as two plain numbers.
    struct Anchor {
        long start;
        unsigned long length;
        TextSpan Span() const { return TextSpan(start, length, false); }
    };

    Anchor mSourceAnchor;
    Anchor mDestAnchor;
};
