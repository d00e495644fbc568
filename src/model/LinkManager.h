#pragma once
// The links of one document in priority order (a link's priority is its 1-based position),
// owned here. Every query about one end is served from the lists kept for that end, hidden
// links included, so that it costs the links of that end only. A link is listed once, by one
// manager at a time. Adding or removing a link tells both ends and the document.

#include "model/LinkBundle.h"
#include "model/PointerTable.h"

#include <cstdint>
#include <memory>
#include <vector>

class Hypertext;
class Path;

class LinkManager {
public:
    explicit LinkManager(Hypertext* document);
    LinkManager(const LinkManager&) = delete;
    LinkManager& operator=(const LinkManager&) = delete;
    virtual ~LinkManager();

    // Every link, hidden ones included.
    virtual LinkBundle All() const;
    // Deletes every link.
    virtual void Clear();
    // Deletes every link of a document that is going away: the lists are dropped at once and
    // no end hears of it, but a note whose prototype link goes still forgets it.
    void Discard();
    virtual unsigned long size() const { return mAll->size() - mGaps; }
    // A link already listed stays where it is.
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
    // What ListLinks and ListLinksFrom answer, appended to `into` without a list made for the
    // end: for a reader that gathers the links of many ends.
    virtual void AddLinks(const Linked* end, unsigned char includeHidden, LinkBundle& into) const;
    virtual void AddLinksFrom(const Linked* end, unsigned char includeHidden,
                              LinkBundle& into) const;
    // Whether ListLinksTo would list a link, without listing them.
    virtual bool HasLinksTo(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle ListTextLinksFrom(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle ListTextLinksTo(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle ListBasicLinksFrom(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle ListBasicLinksTo(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle ListWebLinksFrom(const Linked* end, unsigned char includeHidden) const;
    virtual LinkBundle LinksOnPath(const Path* path, unsigned char includeHidden) const;
    // 0 for null or a link not listed.
    virtual unsigned long PriorityOf(const Link* link) const;
    // Raises std::out_of_range at or past the end.
    virtual Link* Get(unsigned long index) const;
    // Moves (or lists) the link; 'asrt' for null.
    virtual void Insert(Link* link, unsigned long index, unsigned char after);
    virtual void Insert(Link* link, Link* anchor, unsigned char after);
    virtual void InsertBefore(Link* link, Link* anchor) { Insert(link, anchor, false); }

    // A listed link's end changed: the lists of its ends no longer hold.
    virtual void EndChanged(const Link* link, const Linked* oldEnd, const Linked* newEnd);
    // A note was hidden or shown: the links that touch it may have changed visibility.
    virtual void VisibilityChanged(const Linked* note);

    // The least distance between two ends: every end is a note, larger than this.
    static constexpr std::size_t kEndSpacing = 128;

private:
    enum Side : unsigned { kFrom = 0, kTo = 1 };

    // The links at one end, from it and to it, hidden ones included, in priority order with
    // a link's entry from the end before its entry to it: one word an entry, found by a
    // binary search on the order. A word is the link's address with the side in bit 1, or,
    // where a link was removed, its order shifted up by two, the side, and bit 0 set, until
    // such gaps are half the list. A document has an end for nearly every note, so the list
    // takes one allocation and no spare capacity beyond the next power of two.
    class EndLinks {
    public:
        EndLinks() = default;
        EndLinks(EndLinks&& other) noexcept;
        EndLinks& operator=(EndLinks&& other) noexcept;
        ~EndLinks();

        void Append(Link* link, Side side);
        void Place(Link* link, Side side);
        void Drop(const Link* link, Side side);
        bool Has(const Link* link, Side side) const;
        bool empty() const { return mSize == mGaps; }
        // Hidden ones only when asked for.
        LinkBundle Links(Side side, bool includeHidden) const;
        void AddLinks(Side side, bool includeHidden, LinkBundle& into) const;
        bool HasLinks(Side side, bool includeHidden) const;
        // Both sides, a link from the end to itself once.
        LinkBundle AllLinks(bool includeHidden) const;
        void AddAllLinks(bool includeHidden, LinkBundle& into) const;
        // After the links were numbered again.
        void Reorder();

    private:
        using Word = std::uintptr_t;
        static Word LiveWord(const Link* link, Side side);
        static bool IsGap(Word w) { return (w & 1) != 0; }
        static Link* LinkOf(Word w) { return reinterpret_cast<Link*>(w & ~Word(7)); }
        static Side SideOf(Word w) { return Side((w >> 1) & 1); }
        static unsigned long long KeyOf(Word w);
        static unsigned long long KeyOf(const Link* link, Side side);
        std::uint32_t Seek(unsigned long long key) const;
        void InsertAt(std::uint32_t at, Word w);
        void Resize(std::uint32_t capacity);
        void CloseGaps();

        Word* mWords = nullptr;
        std::uint32_t mSize = 0;
        std::uint32_t mGaps = 0;
    };
    // A kind of link, kept from a list of the end's links; none keeps them all.
    using Filter = LinkBundle (LinkBundle::*)(const Linked*, bool) const;

    LinkBundle Select(const Linked* end, Side side, Filter filter,
                      unsigned char includeHidden) const;
    // Where the link stands in the list, or kNowhere when it is not listed.
    std::size_t Find(const Link* link) const;
    bool Unlist(Link* link);
    // Into (out of) the lists of the link's ends.
    void Enlist(Link* link);
    void Delist(const Link* link, const Linked* source, const Linked* dest);
    // Closes the gaps that removals left, before anything that counts positions.
    void Compact() const;
    // After a reorder: each link's order is its position again.
    void Renumber();
    void InsertChanged(Link* link);

    static constexpr std::size_t kNowhere = std::size_t(-1);

    Hypertext* mDocument;
    // Every link in priority order, with a null where a link was removed until the next
    // compaction, and beside it each link's order key, rising along the list, so that a link
    // is found by a binary search on the key it carries.
    std::shared_ptr<LinkBundle> mAll;
    mutable std::vector<unsigned long long> mOrders;
    mutable std::size_t mGaps = 0;
    PointerTable<Linked, EndLinks, kEndSpacing> mEnds;
    // The links listed, asked about without reading them.
    PointerTable<Link> mListed;
};
