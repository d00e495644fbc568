#pragma once
// The link of the sibling format: source and destination text anchors, a graphic
// rectangle, and a guard that is evaluated. Made from a record, it lists itself with its
// document's link manager.

#include "model/AnchoredLink.h"
#include "platform/SRect.h"

class LinkRecord;

class FgvLink : public AnchoredLink {
public:
    explicit FgvLink(const LinkRecord& record);
    ~FgvLink() override = default;

    Link* Clone() const override;
    // A text link with a rectangle whose right edge is 0 or more.
    bool IsGraphicLink() const override { return IsTextLink() && mRect.Right() >= 0; }
    bool GuardSatisfied(const char* word) override;
    bool GuardSatisfied(const std::string& word) override { return GuardSatisfied(word.c_str()); }

    const SRect& GetGraphicRect() const override { return mRect; }
    void SetGraphicRect(const Rect& rect) override { mRect = rect; }

private:
    SRect mRect;
};
