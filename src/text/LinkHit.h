#pragma once
// What lies under a point of a note text pane: a link, or none, and the part of it hit, 0 for
// the link's text or its whole rectangle, 1 to 8 for a resize handle of a graphic link.

class Link;

class LinkHit {
public:
    LinkHit() = default;
    LinkHit(Link* link, long part) : mLink(link), mPart(part) {}
    LinkHit(const LinkHit&) = default;
    LinkHit& operator=(const LinkHit&) = default;
    virtual ~LinkHit() = default;

    Link* GetLink() const { return mLink; }
    long Part() const { return mPart; }
    bool IsResizeHandle() const { return mLink != nullptr && mPart > 0; }

private:
    Link* mLink = nullptr; // not owned
    long mPart = 0;
};
