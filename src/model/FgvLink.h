#pragma once
// The link of the sibling format: source and destination text anchors, a graphic
// rectangle, and a guard that is evaluated. Made from a record, it lists itself with its
// document's link manager.

#include "model/Link.h"
#include "model/TextSpan.h"
#include "platform/SRect.h"

class LinkRecord;

class FgvLink : public Link {
public:
    explicit FgvLink(const LinkRecord& record);
    ~FgvLink() override = default;

    Link* Clone() const override;
    // A source anchor starting at 0 or later.
    bool IsTextLink() const override { return mSourceAnchor.Start() >= 0; }
    // A text link with a rectangle whose right edge is 0 or more.
    bool IsGraphicLink() const override { return IsTextLink() && mRect.Right() >= 0; }
    bool IsPlainLink() const override { return mSourceAnchor.Length() == 0; }
    bool GuardSatisfied(const char* word) override;
    bool GuardSatisfied(const std::string& word) override { return GuardSatisfied(word.c_str()); }

    long GetSourceStart() const override { return mSourceAnchor.Start(); }
    long GetSourceLength() const override { return long(mSourceAnchor.Length()); }
    long GetSourceEnd() const override { return GetSourceStart() + GetSourceLength(); }
    long GetDestStart() const override { return mDestAnchor.Start(); }
    long GetDestLength() const override { return long(mDestAnchor.Length()); }
    long GetDestEnd() const override { return GetDestStart() + GetDestLength(); }
    // The setters clear the anchor's flag.
    void SetSourceStart(long start) override;
    void SetSourceLength(long length) override;
    void SetSourceEnd(long end) override;
    void SetDestStart(long start) override;
    void SetDestEnd(long end) override;
    void SetDestLength(long length) override;
    const SRect& GetGraphicRect() const override { return mRect; }
    void SetGraphicRect(const Rect& rect) override { mRect = rect; }

    const TextSpan& SourceAnchor() const { return mSourceAnchor; }
    const TextSpan& DestAnchor() const { return mDestAnchor; }

private:
    TextSpan mSourceAnchor;
    TextSpan mDestAnchor;
    SRect mRect;
};
