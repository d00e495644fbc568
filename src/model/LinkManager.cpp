/*
 * Owns a document's links, keeps them in priority order and answers which links leave or reach an
 * end. mAll holds the links, mOrders the order of each at the same position, mListed tells which
 * links are listed, and mEnds maps an end to a packed array of its links. Changes to the list or
 * to a link's ends must reach all of these that they affect. Removal leaves gaps, null in mAll and
 * marked words in the end arrays, which are closed later in bulk. Code that hands out links or
 * positions from mAll must therefore call Compact first.
 */
#include "model/LinkManager.h"

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/Linked.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"

static_assert(sizeof(Node) >= LinkManager::kEndSpacing);

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

// The block is owned through a bare pointer, so the source is left null and empty and its
// destructor frees nothing.
LinkManager::EndLinks::EndLinks(EndLinks&& other) noexcept
    : mWords(std::exchange(other.mWords, nullptr)), mSize(std::exchange(other.mSize, 0)),
      mGaps(std::exchange(other.mGaps, 0)) {}

LinkManager::EndLinks& LinkManager::EndLinks::operator=(EndLinks&& other) noexcept {
    // Without this test a self-assignment would free the block and then keep the pointer to it.
    if (this != &other) {
        std::free(mWords);
        mWords = std::exchange(other.mWords, nullptr);
        mSize = std::exchange(other.mSize, 0);
        mGaps = std::exchange(other.mGaps, 0);
    }
    return *this;
}

LinkManager::EndLinks::~EndLinks() { std::free(mWords); }

// Packs a link and its side into one word. Link's alignment of at least 8 leaves the low three
// bits of its address zero: bit 0 stays clear to mark a live entry, and the side goes in from bit
// 1.
LinkManager::EndLinks::Word LinkManager::EndLinks::LiveWord(const Link* link, Side side) {
    static_assert(alignof(Link) >= 8);
    return reinterpret_cast<Word>(link) | (Word(side) << 1);
}

// The sort key of an entry: order first, then side. Order 5 with side 1 gives 11.
unsigned long long LinkManager::EndLinks::KeyOf(const Link* link, Side side) {
    return 2 * link->Order() + side;
}

// A gap carries its key in the word itself, while a live entry reads it from the link. A link must
// therefore be dropped from the arrays before it is freed, or the next search would read freed
// memory.
unsigned long long LinkManager::EndLinks::KeyOf(Word w) {
    return IsGap(w) ? (w >> 1) : KeyOf(LinkOf(w), SideOf(w));
}

// Binary search for the first entry whose key is not below the given one, mSize when there is
// none. It needs the keys, gaps included, to ascend along the array.
std::uint32_t LinkManager::EndLinks::Seek(unsigned long long key) const {
    return std::uint32_t(
        std::partition_point(mWords, mWords + mSize, [key](Word w) { return KeyOf(w) < key; }) -
        mWords);
}

void LinkManager::EndLinks::Resize(std::uint32_t capacity) {
    // Zero is handled apart because realloc with size 0 does not behave alike on all platforms.
    if (capacity == 0) {
        std::free(mWords);
        mWords = nullptr;
        return;
    }
    // The result goes to a local first: when realloc fails the old block is still valid, and
    // mWords must go on pointing to it.
    auto* words = static_cast<Word*>(std::realloc(mWords, capacity * sizeof(Word)));
    if (!words)
        throw std::bad_alloc();
    mWords = words;
}

// No capacity is stored; it is inferred from mSize. Adding to a size of 1, 2 or 4 makes room for
// 2, 4 or 8 words, while a size of 3 or 5 has room left. Growing comes before the shift, so a
// failed allocation leaves the entries as they were.
void LinkManager::EndLinks::InsertAt(std::uint32_t at, Word w) {
    // The block holds the next power of two at or above the size: a full one doubles.
    if (mSize == 0 || std::has_single_bit(mSize))
        Resize(mSize ? 2 * mSize : 1);
    std::memmove(mWords + at + 1, mWords + at, (mSize - at) * sizeof(Word));
    mWords[at] = w;
    ++mSize;
}

// Squeezes out the gaps, keeping the live entries in order. The block must still hold the next
// power of two, because InsertAt counts on it: 5 entries left keep room for 8, so the next three
// go in without growing. With none left the block is freed.
void LinkManager::EndLinks::CloseGaps() {
    const Word* kept = std::remove_if(mWords, mWords + mSize, IsGap);
    mSize = std::uint32_t(kept - mWords);
    mGaps = 0;
    Resize(mSize ? std::bit_ceil(mSize) : 0);
}

void LinkManager::EndLinks::Append(Link* link, Side side) { InsertAt(mSize, LiveWord(link, side)); }

// Puts the entry where its key belongs. If a gap with the same key is found there, as when a link
// comes back to an end it left, the gap is filled and nothing moves. Otherwise the later entries
// shift by one. It does not look for a live entry of the same link, so callers must know there is
// none.
void LinkManager::EndLinks::Place(Link* link, Side side) {
    const unsigned long long key = KeyOf(link, side);
    const std::uint32_t at = Seek(key);
    if (at < mSize && IsGap(mWords[at]) && KeyOf(mWords[at]) == key) {
        mWords[at] = LiveWord(link, side);
        --mGaps;
        return;
    }
    InsertAt(at, LiveWord(link, side));
}

// Does nothing when the search does not land on this very entry, so a caller may try a side the
// link was not listed under.
void LinkManager::EndLinks::Drop(const Link* link, Side side) {
    const std::uint32_t at = Seek(KeyOf(link, side));
    if (at == mSize || mWords[at] != LiveWord(link, side))
        return;
    if (at + 1 == mSize) {
        --mSize;
    } else {
        // The gap keeps the key of the entry it replaces, so Seek still works without reading the
        // link: key 11 becomes the word 23, and 23 >> 1 is 11 again.
        mWords[at] = (Word(KeyOf(link, side)) << 1) | 1;
        ++mGaps;
    }
    // Gaps are tolerated up to half of the array. With 5 words, 2 gaps stay, and the third closes
    // them all, which spreads the cost of moving entries over many drops.
    if (mGaps * 2 > mSize || mSize == 0)
        CloseGaps();
}

bool LinkManager::EndLinks::Has(const Link* link, Side side) const {
    const std::uint32_t at = Seek(KeyOf(link, side));
    return at < mSize && mWords[at] == LiveWord(link, side);
}

LinkBundle LinkManager::EndLinks::Links(Side side, bool includeHidden) const {
    LinkBundle links;
    AddLinks(side, includeHidden, links);
    return links;
}

void LinkManager::EndLinks::AddLinks(Side side, bool includeHidden, LinkBundle& into) const {
    for (std::uint32_t i = 0; i < mSize; ++i) {
        const Word w = mWords[i];
        if (!IsGap(w) && SideOf(w) == side && (includeHidden || !LinkOf(w)->IsHidden()))
            into.push_back(LinkOf(w));
    }
}

bool LinkManager::EndLinks::HasLinks(Side side, bool includeHidden) const {
    for (std::uint32_t i = 0; i < mSize; ++i) {
        const Word w = mWords[i];
        if (!IsGap(w) && SideOf(w) == side && (includeHidden || !LinkOf(w)->IsHidden()))
            return true;
    }
    return false;
}

LinkBundle LinkManager::EndLinks::AllLinks(bool includeHidden) const {
    LinkBundle links;
    // An upper bound: a link from the end to itself has two entries but is handed out once.
    links.reserve(mSize - mGaps);
    AddAllLinks(includeHidden, links);
    return links;
}

void LinkManager::EndLinks::AddAllLinks(bool includeHidden, LinkBundle& into) const {
    // Remembers where this call began, so that the check for a repeated link does not look at what
    // the caller had already collected. A link left at the back by an earlier end is still added
    // for this one.
    const std::size_t first = into.size();
    for (std::uint32_t i = 0; i < mSize; ++i) {
        const Word w = mWords[i];
        if (IsGap(w))
            continue;
        // A link from the end to itself has its two entries side by side.
        Link* link = LinkOf(w);
        if (into.size() > first && into.back() == link)
            continue;
        if (includeHidden || !link->IsHidden())
            into.push_back(link);
    }
}

void LinkManager::EndLinks::Reorder() {
    // A renumbering keeps the links' relative order: only the gaps' orders are stale.
    if (mGaps)
        CloseGaps();
}

LinkManager::LinkManager(Hypertext* document)
    : mDocument(document), mAll(std::make_shared<LinkBundle>()) {}

LinkManager::~LinkManager() { Clear(); }

void LinkManager::Clear() {
    Compact();
    // A copy, because the destructors take links out of mAll while the loop runs.
    const LinkBundle links = *mAll;
    // Each link's destructor unlists it; from the back, so that each is the last one.
    for (auto it = links.rbegin(); it != links.rend(); ++it)
        delete *it;
    mAll->clear();
    mOrders.clear();
    mGaps = 0;
    mEnds.Clear();
    mListed.Clear();
}

// Empties the lists in one go and then destroys the links, which saves unlisting them one by one
// as Clear does. When the document hears of each removal, Has already answers false for that link.
void LinkManager::Discard() {
    Compact();
    LinkBundle links;
    links.swap(*mAll);
    mOrders.clear();
    mEnds.Clear();
    mListed.Clear();
    for (auto it = links.rbegin(); it != links.rend(); ++it) {
        Link* link = *it;
        if (mDocument)
            mDocument->LinkRemoved(link);
        // Unlisted already: its destructor need not look for it.
        link->mDocument = nullptr;
        delete link;
    }
}

LinkBundle LinkManager::All() const {
    Compact();
    return *mAll;
}

Link* LinkManager::Get(unsigned long index) const {
    Compact();
    return mAll->at(index);
}

// Finds the link's position in mAll by binary search in mOrders, which stays ascending and keeps
// the order of a removed link beside its null. With orders {0, 2, 5}, a link of order 5 is at
// position 2. The position counts gaps.
std::size_t LinkManager::Find(const Link* link) const {
    // A link that is gone may still be asked about: only a listed one is read.
    if (!link || !mListed.contains(link))
        return kNowhere;
    const auto it = std::lower_bound(mOrders.begin(), mOrders.end(), link->Order());
    if (it == mOrders.end() || *it != link->Order())
        return kNowhere;
    const auto at = std::size_t(it - mOrders.begin());
    return (*mAll)[at] == link ? at : kNowhere;
}

bool LinkManager::Has(const Link* link) const { return link && mListed.contains(link); }

// Closes the gaps in mAll and mOrders together, so positions go on matching. The links keep their
// orders, and the keys in the end arrays stay valid: orders {0, 1, 2} with the middle link gone
// become {0, 2}. It is const because the queries call it.
void LinkManager::Compact() const {
    if (mGaps == 0)
        return;
    auto& all = *mAll;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i]) {
            all[kept] = all[i];
            mOrders[kept] = mOrders[i];
            ++kept;
        }
    }
    all.resize(kept);
    mOrders.resize(kept);
    mGaps = 0;
}

// Makes each link's order equal to its position. It reads every entry of mAll, so the gaps must be
// closed before it runs. It also brings mOrders back to the length of mAll after an insertion.
void LinkManager::Renumber() {
    auto& all = *mAll;
    mOrders.resize(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->SetOrder(i);
        mOrders[i] = i;
    }
    mEnds.ForEach([](const Linked*, EndLinks& links) { links.Reorder(); });
}

// A missing end is a key like any other: links without a source are listed under null, which is
// how a query for a null end finds them.
void LinkManager::Enlist(Link* link) {
    mEnds[link->Source()].Place(link, kFrom);
    mEnds[link->Dest()].Place(link, kTo);
}

// The end is looked up anew for each side, because the first pass may have erased its entry when
// source and destination are the same.
void LinkManager::Delist(const Link* link, const Linked* source, const Linked* dest) {
    for (auto [end, side] : {std::pair{source, kFrom}, std::pair{dest, kTo}}) {
        EndLinks* links = mEnds.Find(end);
        if (!links)
            continue;
        links->Drop(link, side);
        if (links->empty())
            mEnds.Erase(end);
    }
}

void LinkManager::Add(Link* link) {
    ThrowIfNil_(link);
    // One search finds the link listed or lists it.
    const std::size_t listed = mListed.size();
    // The subscript enters a link that is not there yet, so an unchanged size means it was listed
    // already, and adding it again changes nothing.
    mListed[link];
    if (mListed.size() == listed)
        return;
    // Later than every link listed, so it goes at the end of every list it joins.
    link->SetOrder(mOrders.empty() ? 0 : mOrders.back() + 1);
    mAll->push_back(link);
    mOrders.push_back(link->Order());
    mEnds[link->Source()].Append(link, kFrom);
    mEnds[link->Dest()].Append(link, kTo);
    if (!mDocument)
        return;
    // The batch spans the changes to both ends and the call to LinkAdded.
    StChanges batch(mDocument);
    if (Linked* source = link->Source())
        source->Changed(Node::kChangeLinks);
    if (Linked* dest = link->Dest())
        dest->Changed(Node::kChangeLinks);
    mDocument->LinkAdded(link);
}

bool LinkManager::Unlist(Link* link) {
    // The position has to be found before the link leaves mListed, since Find answers kNowhere for
    // a link not listed there.
    const std::size_t at = Find(link);
    if (at == kNowhere)
        return false;
    mListed.Erase(link);
    Delist(link, link->Source(), link->Dest());
    if (at + 1 == mAll->size()) {
        mAll->pop_back();
        mOrders.pop_back();
    } else {
        // Closing the gap now would move every later link, once for each link that goes.
        (*mAll)[at] = nullptr;
        ++mGaps;
    }
    return true;
}

void LinkManager::Remove(Link* link) {
    if (!link)
        return;
    if (!mDocument) {
        Unlist(link);
        return;
    }
    mDocument->LinkRemoved(link);
    // The ends hear of it when the batch closes, with the link already off their lists.
    StChanges batch(mDocument);
    // An end is told only while its node is still in the document. Links also go away when their
    // ends do, and such an end must not be called.
    if (mDocument->HasNode(link->SourceNode()))
        link->Source()->Changed(Node::kChangeLinks);
    if (mDocument->HasNode(link->DestNode()))
        link->Dest()->Changed(Node::kChangeLinks);
    Unlist(link);
}

LinkBundle LinkManager::HiddenLinks() const {
    Compact();
    LinkBundle hidden;
    for (Link* link : *mAll)
        if (link->IsHidden())
            hidden.push_back(link);
    return hidden;
}

LinkBundle LinkManager::Select(const Linked* end, Side side, Filter filter,
                               unsigned char includeHidden) const {
    // A hidden end answers with nothing unless hidden links are wanted. This also leaves out web
    // links to a hidden destination, which do not count as hidden themselves.
    if (!includeHidden && end && end->IsHidden())
        return {};
    const EndLinks* ends = mEnds.Find(end);
    if (!ends)
        return {};
    const LinkBundle links = ends->Links(side, includeHidden != 0);
    // Hidden links were already left out as the array was read, so the filter is told to include
    // them and does not test visibility twice.
    return filter ? (links.*filter)(end, true) : links;
}

LinkBundle LinkManager::ListLinksFrom(const Linked* end, unsigned char includeHidden) const {
    return Select(end, kFrom, nullptr, includeHidden);
}

LinkBundle LinkManager::ListLinksTo(const Linked* end, unsigned char includeHidden) const {
    return Select(end, kTo, nullptr, includeHidden);
}

void LinkManager::AddLinks(const Linked* end, unsigned char includeHidden,
                           LinkBundle& into) const {
    if (!includeHidden && end && end->IsHidden())
        return;
    if (const EndLinks* ends = mEnds.Find(end))
        ends->AddAllLinks(includeHidden != 0, into);
}

void LinkManager::AddLinksFrom(const Linked* end, unsigned char includeHidden,
                               LinkBundle& into) const {
    if (!includeHidden && end && end->IsHidden())
        return;
    if (const EndLinks* ends = mEnds.Find(end))
        ends->AddLinks(kFrom, includeHidden != 0, into);
}

// Stops at the first link that counts and builds no bundle, so it is cheaper than listing the
// links to see whether there are some.
bool LinkManager::HasLinksTo(const Linked* end, unsigned char includeHidden) const {
    if (!includeHidden && end && end->IsHidden())
        return false;
    const EndLinks* ends = mEnds.Find(end);
    return ends && ends->HasLinks(kTo, includeHidden != 0);
}

LinkBundle LinkManager::ListLinks(const Linked* end, unsigned char includeHidden) const {
    if (!includeHidden && end && end->IsHidden())
        return {};
    const EndLinks* ends = mEnds.Find(end);
    return ends ? ends->AllLinks(includeHidden != 0) : LinkBundle();
}

LinkBundle LinkManager::ListTextLinksFrom(const Linked* end, unsigned char includeHidden) const {
    return Select(end, kFrom, &LinkBundle::ListTextLinksFrom, includeHidden);
}

LinkBundle LinkManager::ListTextLinksTo(const Linked* end, unsigned char includeHidden) const {
    return Select(end, kTo, &LinkBundle::ListTextLinksTo, includeHidden);
}

LinkBundle LinkManager::ListBasicLinksFrom(const Linked* end, unsigned char includeHidden) const {
    return Select(end, kFrom, &LinkBundle::ListBasicLinksFrom, includeHidden);
}

LinkBundle LinkManager::ListBasicLinksTo(const Linked* end, unsigned char includeHidden) const {
    return Select(end, kTo, &LinkBundle::ListBasicLinksTo, includeHidden);
}

LinkBundle LinkManager::ListWebLinksFrom(const Linked* end, unsigned char includeHidden) const {
    return Select(end, kFrom, &LinkBundle::ListWebLinksFrom, includeHidden);
}

LinkBundle LinkManager::LinksOnPath(const Path* path, unsigned char includeHidden) const {
    if (!path)
        return {};
    Compact();
    return mAll->LinksOnPath(*path, includeHidden != 0);
}

// Priorities count from 1, and 0 means not listed. Gaps are closed first because Find counts them:
// in {A, null, B}, B would be third instead of second.
unsigned long LinkManager::PriorityOf(const Link* link) const {
    if (!Has(link))
        return 0;
    Compact();
    return Find(link) + 1;
}

// Finishes an insertion once mAll has its new sequence. Renumbering comes before Enlist, because
// Place files the link under its new order.
void LinkManager::InsertChanged(Link* link) {
    mListed[link];
    Renumber();
    Enlist(link);
    if (mDocument) {
        if (Linked* source = link->Source())
            source->Changed(Node::kChangeLinks);
    }
}

void LinkManager::Insert(Link* link, unsigned long index, unsigned char after) {
    if (!link)
        Throw_(err_AssertFailed);
    StChanges batch(mDocument);
    Compact();
    // The old entries have to go while the link still has its old order, since Drop finds them by
    // that key. The array entries of the other links keep their relative order through the
    // renumbering, so just this link must be filed again.
    if (Has(link))
        Delist(link, link->Source(), link->Dest());
    mAll->Insert(link, index, after != 0);
    InsertChanged(link);
}

void LinkManager::Insert(Link* link, Link* anchor, unsigned char after) {
    if (!link)
        Throw_(err_AssertFailed);
    StChanges batch(mDocument);
    Compact();
    if (Has(link))
        Delist(link, link->Source(), link->Dest());
    mAll->Insert(link, anchor, after != 0);
    InsertChanged(link);
}

// Expects the link to have its new end already and is not told which side changed, so it compares
// both. A link that ran from the old end to itself keeps its entry there for the side that stayed.
void LinkManager::EndChanged(const Link* link, const Linked* oldEnd, const Linked* newEnd) {
    if (!Has(link))
        return;
    Link* listed = const_cast<Link*>(link);
    // Out of the old end's list for the side that changed, into the new end's for it.
    if (EndLinks* links = mEnds.Find(oldEnd)) {
        if (link->Source() != oldEnd)
            links->Drop(link, kFrom);
        if (link->Dest() != oldEnd)
            links->Drop(link, kTo);
        if (links->empty())
            mEnds.Erase(oldEnd);
    }
    // Has is asked first because Place would add a second entry for a side already listed, as when
    // the other end of a link already at newEnd moves there too.
    if (link->Source() == newEnd && !mEnds[newEnd].Has(link, kFrom))
        mEnds[newEnd].Place(listed, kFrom);
    if (link->Dest() == newEnd && !mEnds[newEnd].Has(link, kTo))
        mEnds[newEnd].Place(listed, kTo);
}

void LinkManager::VisibilityChanged(const Linked*) {
    // Nothing to do: the lists hold hidden links too, and each query reads visibility as it
    // answers.
}
