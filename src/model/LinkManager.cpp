#include "model/LinkManager.h"

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/Linked.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"

#include <algorithm>

namespace {

bool Earlier(const Link* a, const Link* b) { return a->Order() < b->Order(); }

} // namespace

std::vector<LinkManager::EndLinks::Entry>::const_iterator
LinkManager::EndLinks::Seek(const Link* link) const {
    return std::lower_bound(
        mEntries.begin(), mEntries.end(), link->Order(),
        [](const Entry& e, unsigned long long order) { return e.order < order; });
}

void LinkManager::EndLinks::Append(Link* link) { mEntries.push_back({link->Order(), link}); }

void LinkManager::EndLinks::Place(Link* link) {
    auto it = mEntries.begin() + (Seek(link) - mEntries.cbegin());
    if (it != mEntries.end() && it->order == link->Order() && !it->link) {
        it->link = link;
        --mGaps;
        return;
    }
    mEntries.insert(it, {link->Order(), link});
}

void LinkManager::EndLinks::Drop(const Link* link) {
    auto it = mEntries.begin() + (Seek(link) - mEntries.cbegin());
    if (it == mEntries.end() || it->link != link)
        return;
    if (it + 1 == mEntries.end()) {
        mEntries.pop_back();
    } else {
        it->link = nullptr;
        ++mGaps;
    }
    if (mGaps * 2 > mEntries.size()) {
        std::erase_if(mEntries, [](const Entry& e) { return !e.link; });
        mGaps = 0;
    }
}

bool LinkManager::EndLinks::Has(const Link* link) const {
    const auto it = Seek(link);
    return it != mEntries.end() && it->link == link;
}

LinkBundle LinkManager::EndLinks::Links(bool includeHidden) const {
    LinkBundle links;
    links.reserve(mEntries.size() - mGaps);
    for (const Entry& e : mEntries)
        if (e.link && (includeHidden || !e.link->IsHidden()))
            links.push_back(e.link);
    return links;
}

void LinkManager::EndLinks::Reorder() {
    std::erase_if(mEntries, [](const Entry& e) { return !e.link; });
    mGaps = 0;
    for (Entry& e : mEntries)
        e.order = e.link->Order();
}

LinkManager::LinkManager(Hypertext* document)
    : mDocument(document), mAll(std::make_shared<LinkBundle>()) {}

LinkManager::~LinkManager() { Clear(); }

void LinkManager::Clear() {
    Compact();
    const LinkBundle links = *mAll;
    // Each link's destructor unlists it; from the back, so that each is the last one.
    for (auto it = links.rbegin(); it != links.rend(); ++it)
        delete *it;
    mAll->clear();
    mOrders.clear();
    mGaps = 0;
    mEnds.clear();
    mListed.clear();
}

LinkBundle LinkManager::All() const {
    Compact();
    return *mAll;
}

Link* LinkManager::Get(unsigned long index) const {
    Compact();
    return mAll->at(index);
}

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

void LinkManager::Renumber() {
    auto& all = *mAll;
    mOrders.resize(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->SetOrder(i);
        mOrders[i] = i;
    }
    for (auto& [end, ends] : mEnds) {
        ends.from.Reorder();
        ends.to.Reorder();
    }
}

void LinkManager::Enlist(Link* link) {
    mEnds[link->Source()].from.Place(link);
    mEnds[link->Dest()].to.Place(link);
}

void LinkManager::Delist(const Link* link, const Linked* source, const Linked* dest) {
    for (auto [end, side] : {std::pair{source, &Ends::from}, std::pair{dest, &Ends::to}}) {
        auto it = mEnds.find(end);
        if (it == mEnds.end())
            continue;
        (it->second.*side).Drop(link);
        if (it->second.from.empty() && it->second.to.empty())
            mEnds.erase(it);
    }
}

void LinkManager::Add(Link* link) {
    ThrowIfNil_(link);
    if (Has(link))
        return;
    // Later than every link listed, so it goes at the end of every list it joins.
    link->SetOrder(mOrders.empty() ? 0 : mOrders.back() + 1);
    mAll->push_back(link);
    mOrders.push_back(link->Order());
    mListed.insert(link);
    mEnds[link->Source()].from.Append(link);
    mEnds[link->Dest()].to.Append(link);
    if (!mDocument)
        return;
    StChanges batch(mDocument);
    if (Linked* source = link->Source())
        source->Changed(Node::kChangeLinks);
    if (Linked* dest = link->Dest())
        dest->Changed(Node::kChangeLinks);
    mDocument->LinkAdded(link);
}

bool LinkManager::Unlist(Link* link) {
    const std::size_t at = Find(link);
    if (at == kNowhere)
        return false;
    mListed.erase(link);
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
    if (mDocument) {
        mDocument->LinkRemoved(link);
        StChanges batch(mDocument);
        if (mDocument->HasNode(link->SourceNode()))
            link->Source()->Changed(Node::kChangeLinks);
        if (mDocument->HasNode(link->DestNode()))
            link->Dest()->Changed(Node::kChangeLinks);
    }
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

LinkBundle LinkManager::Select(const Linked* end, EndLinks Ends::*side, Filter filter,
                               unsigned char includeHidden) const {
    if (!includeHidden && end && end->IsHidden())
        return {};
    const auto it = mEnds.find(end);
    if (it == mEnds.end())
        return {};
    const LinkBundle links = (it->second.*side).Links(includeHidden != 0);
    return filter ? (links.*filter)(end, true) : links;
}

LinkBundle LinkManager::ListLinksFrom(const Linked* end, unsigned char includeHidden) const {
    return Select(end, &Ends::from, nullptr, includeHidden);
}

LinkBundle LinkManager::ListLinksTo(const Linked* end, unsigned char includeHidden) const {
    return Select(end, &Ends::to, nullptr, includeHidden);
}

LinkBundle LinkManager::ListLinks(const Linked* end, unsigned char includeHidden) const {
    if (!includeHidden && end && end->IsHidden())
        return {};
    const auto it = mEnds.find(end);
    if (it == mEnds.end())
        return {};
    // Both lists merged in priority order; a link from the end to itself is in both.
    const LinkBundle from = it->second.from.Links(includeHidden != 0);
    const LinkBundle to = it->second.to.Links(includeHidden != 0);
    LinkBundle both;
    both.reserve(from.size() + to.size());
    std::set_union(from.begin(), from.end(), to.begin(), to.end(), std::back_inserter(both),
                   Earlier);
    return both;
}

LinkBundle LinkManager::ListTextLinksFrom(const Linked* end, unsigned char includeHidden) const {
    return Select(end, &Ends::from, &LinkBundle::ListTextLinksFrom, includeHidden);
}

LinkBundle LinkManager::ListTextLinksTo(const Linked* end, unsigned char includeHidden) const {
    return Select(end, &Ends::to, &LinkBundle::ListTextLinksTo, includeHidden);
}

LinkBundle LinkManager::ListBasicLinksFrom(const Linked* end, unsigned char includeHidden) const {
    return Select(end, &Ends::from, &LinkBundle::ListBasicLinksFrom, includeHidden);
}

LinkBundle LinkManager::ListBasicLinksTo(const Linked* end, unsigned char includeHidden) const {
    return Select(end, &Ends::to, &LinkBundle::ListBasicLinksTo, includeHidden);
}

LinkBundle LinkManager::ListWebLinksFrom(const Linked* end, unsigned char includeHidden) const {
    return Select(end, &Ends::from, &LinkBundle::ListWebLinksFrom, includeHidden);
}

LinkBundle LinkManager::LinksOnPath(const Path* path, unsigned char includeHidden) const {
    if (!path)
        return {};
    Compact();
    return mAll->LinksOnPath(*path, includeHidden != 0);
}

unsigned long LinkManager::PriorityOf(const Link* link) const {
    if (!Has(link))
        return 0;
    Compact();
    return Find(link) + 1;
}

void LinkManager::InsertChanged(Link* link) {
    mListed.insert(link);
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

void LinkManager::EndChanged(const Link* link, const Linked* oldEnd, const Linked* newEnd) {
    if (!Has(link))
        return;
    Link* listed = const_cast<Link*>(link);
    // Out of the old end's list for the side that changed, into the new end's for it.
    if (auto it = mEnds.find(oldEnd); it != mEnds.end()) {
        if (link->Source() != oldEnd)
            it->second.from.Drop(link);
        if (link->Dest() != oldEnd)
            it->second.to.Drop(link);
        if (it->second.from.empty() && it->second.to.empty())
            mEnds.erase(it);
    }
    if (link->Source() == newEnd && !mEnds[newEnd].from.Has(link))
        mEnds[newEnd].from.Place(listed);
    if (link->Dest() == newEnd && !mEnds[newEnd].to.Has(link))
        mEnds[newEnd].to.Place(listed);
}

void LinkManager::VisibilityChanged(const Linked*) {
    // Nothing to do: the lists hold hidden links too, and each query reads visibility as it
    // answers.
}
