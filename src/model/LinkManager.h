#pragma once
// The links of one document in priority order (a link's priority is its 1-based position),
// owned here; the two most frequent queries, links from and links to an end, are served from
// lists kept per end. Adding or removing a link tells both ends and the document.

#include "model/LinkBundle.h"

#include <memory>
#include <unordered_map>

class Hypertext;
class Path;

class LinkManager {
public:
    explicit LinkManager(Hypertext* document);
    LinkManager(const LinkManager&) = delete;
    LinkManager& operator=(const LinkManager&) = delete;
    virtual ~LinkManager();

    // Every link, hidden ones included.
    virtual LinkBundle All() const { return *mAll; }
    // Deletes every link.
    virtual void Clear();
    virtual unsigned long size() const { return mAll->size(); }
    virtual void Add(Link* link);
    // Unlists the link; it is not deleted.
    virtual void Remove(Link* link);
    virtual bool Has(const Link* link) const;
    virtual LinkBundle HiddenLinks() const;
    // The queries leave out hidden links, and answer nothing for a hidden end, unless
    // includeHidden.
    virtual LinkBundle ListLinks(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle ListLinksFrom(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle ListLinksTo(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle ListTextLinksFrom(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle ListTextLinksTo(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle ListBasicLinksFrom(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle ListBasicLinksTo(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle ListWebLinksFrom(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle LinksOnPath(const Path* path, unsigned char includeHidden) const;
    // 0 for null or a link not listed.
    virtual unsigned long PriorityOf(const Link* link) const;
    // Raises std::out_of_range at or past the end.
    virtual Link* Get(unsigned long index) const { return mAll->at(index); }
    // Moves (or lists) the link; 'asrt' for null.
    virtual void Insert(Link* link, unsigned long index, unsigned char after);
    virtual void Insert(Link* link, Link* anchor, unsigned char after);
    virtual void InsertBefore(Link* link, Link* anchor) { Insert(link, anchor, false); }

    // A listed link's end changed: the lists of its ends no longer hold.
    virtual void EndChanged(const Link* link, const Linked* oldEnd, const Linked* newEnd);
    // A note was hidden or shown: the links that touch it may have changed visibility.
    virtual void VisibilityChanged(const Linked* note);

private:
    // The visible links of each end in priority order. When complete, an end without an
    // entry has no visible links; otherwise entries are built, all in one pass, on demand.
    struct EndIndex {
        std::unordered_map<const Linked*, LinkBundle> entries;
        bool complete = false;

        void Append(const Linked* end, Link* link);
        void Erase(const Link* link, const Linked* end);
        void Drop(const Linked* end);
        void Reset();
    };
    using EndOf = Linked* (Link::*)() const;

    LinkBundle Indexed(EndIndex& index, EndOf endOf, const Linked* end) const;
    void Build(EndIndex& index, EndOf endOf) const;
    void Unlist(const Link* link);
    void DropPositions();
    void InsertChanged(Link* link);

    Hypertext* mDocument;
    std::shared_ptr<LinkBundle> mAll;
    mutable EndIndex mFrom;
    mutable EndIndex mTo;
    // How often each link is listed.
    std::unordered_map<const Link*, unsigned> mListed;
    // Positions of the links, built when asked for and dropped when positions shift.
    mutable std::unordered_map<const Link*, unsigned long> mPositions;
    mutable bool mPositionsValid = true;
};
