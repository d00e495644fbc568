#include "model/LinkManager.h"

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/Linked.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"

#include <algorithm>

void LinkManager::EndIndex::Append(const Linked* end, Link* link) {
    if (auto it = entries.find(end); it != entries.end())
        it->second.push_back(link);
    else if (complete)
        entries[end].push_back(link);
}

void LinkManager::EndIndex::Erase(const Link* link, const Linked* end) {
    if (auto it = entries.find(end); it != entries.end())
        it->second.Remove(link);
}

void LinkManager::EndIndex::Drop(const Linked* end) {
    entries.erase(end);
    complete = false;
}

void LinkManager::EndIndex::Reset() {
    entries.clear();
    complete = false;
}

LinkManager::LinkManager(Hypertext* document)
    : mDocument(document), mAll(std::make_shared<LinkBundle>()) {}

LinkManager::~LinkManager() { Clear(); }

void LinkManager::Clear() {
    const LinkBundle links = *mAll;
    // Each link's destructor unlists it; from the back, so no unlisting shifts the rest.
    for (auto it = links.rbegin(); it != links.rend(); ++it)
        delete *it;
    mAll->clear();
    mListed.clear();
    mPositions.clear();
    mPositionsValid = true;
    mFrom.Reset();
    mTo.Reset();
}

bool LinkManager::Has(const Link* link) const { return link && mListed.contains(link); }

void LinkManager::Add(Link* link) {
    ThrowIfNil_(link);
    mAll->push_back(link);
    if (mListed[link]++ == 0 && mPositionsValid)
        mPositions[link] = mAll->size() - 1;
    if (!link->IsHidden()) {
        mFrom.Append(link->Source(), link);
        mTo.Append(link->Dest(), link);
    }
    if (!mDocument)
        return;
    StChanges batch(mDocument);
    if (Linked* source = link->Source())
        source->Changed(Node::kChangeLinks);
    if (Linked* dest = link->Dest())
        dest->Changed(Node::kChangeLinks);
    mDocument->LinkAdded(link);
}

void LinkManager::Unlist(const Link* link) {
    auto listed = mListed.find(link);
    if (listed == mListed.end())
        return;
    unsigned count = listed->second;
    mListed.erase(listed);
    auto& all = *mAll;
    if (count == 1 && mPositionsValid) {
        const unsigned long at = mPositions[link];
        mPositions.erase(link);
        all.erase(all.begin() + long(at));
        if (at != all.size())
            DropPositions();
        return;
    }
    // Most links that go were added lately: look from the back.
    for (auto it = all.end(); count > 0 && it != all.begin();) {
        --it;
        if (*it == link) {
            it = all.erase(it);
            --count;
        }
    }
    DropPositions();
}

void LinkManager::DropPositions() {
    // Clearing a large table is not free: only once until it is built again.
    if (mPositionsValid) {
        mPositions.clear();
        mPositionsValid = false;
    }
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
        Unlist(link);
    } else {
        Unlist(link);
    }
    mFrom.Erase(link, link->Source());
    mTo.Erase(link, link->Dest());
}

LinkBundle LinkManager::HiddenLinks() const {
    LinkBundle hidden;
    for (Link* link : *mAll)
        if (link->IsHidden())
            hidden.push_back(link);
    return hidden;
}

void LinkManager::Build(EndIndex& index, EndOf endOf) const {
    index.entries.clear();
    for (Link* link : *mAll)
        if (!link->IsHidden())
            index.entries[(link->*endOf)()].push_back(link);
    index.complete = true;
}

LinkBundle LinkManager::Indexed(EndIndex& index, EndOf endOf, const Linked* end) const {
    if (end && end->IsHidden())
        return {};
    auto it = index.entries.find(end);
    if (it == index.entries.end()) {
        if (index.complete)
            return {};
        Build(index, endOf);
        it = index.entries.find(end);
        if (it == index.entries.end())
            return {};
    }
    return it->second;
}

LinkBundle LinkManager::ListLinksFrom(const Linked* end, unsigned char includeHidden) const {
    if (includeHidden)
        return mAll->ListLinksFrom(end, true);
    return Indexed(mFrom, &Link::Source, end);
}

LinkBundle LinkManager::ListLinksTo(const Linked* end, unsigned char includeHidden) const {
    if (includeHidden)
        return mAll->ListLinksTo(end, true);
    return Indexed(mTo, &Link::Dest, end);
}

LinkBundle LinkManager::ListLinks(const Linked* end, unsigned char includeHidden) const {
    if (!includeHidden && end && end->IsHidden())
        return {};
    return mAll->ListLinks(end, includeHidden != 0);
}

// The kind queries without hidden links are the kind filter of the end's entry, which holds
// the end's visible links in priority order.
LinkBundle LinkManager::ListTextLinksFrom(const Linked* end, unsigned char includeHidden) const {
    if (includeHidden)
        return mAll->ListTextLinksFrom(end, true);
    return ListLinksFrom(end, 0).ListTextLinksFrom(end, true);
}

LinkBundle LinkManager::ListTextLinksTo(const Linked* end, unsigned char includeHidden) const {
    if (includeHidden)
        return mAll->ListTextLinksTo(end, true);
    return ListLinksTo(end, 0).ListTextLinksTo(end, true);
}

LinkBundle LinkManager::ListBasicLinksFrom(const Linked* end, unsigned char includeHidden) const {
    if (includeHidden)
        return mAll->ListBasicLinksFrom(end, true);
    return ListLinksFrom(end, 0).ListBasicLinksFrom(end, true);
}

LinkBundle LinkManager::ListBasicLinksTo(const Linked* end, unsigned char includeHidden) const {
    if (includeHidden)
        return mAll->ListBasicLinksTo(end, true);
    return ListLinksTo(end, 0).ListBasicLinksTo(end, true);
}

LinkBundle LinkManager::ListWebLinksFrom(const Linked* end, unsigned char includeHidden) const {
    if (includeHidden)
        return mAll->ListWebLinksFrom(end, true);
    return ListLinksFrom(end, 0).ListWebLinksFrom(end, true);
}

LinkBundle LinkManager::LinksOnPath(const Path* path, unsigned char includeHidden) const {
    if (!path)
        return {};
    return mAll->LinksOnPath(*path, includeHidden != 0);
}

unsigned long LinkManager::PriorityOf(const Link* link) const {
    if (!Has(link))
        return 0;
    if (!mPositionsValid) {
        mPositions.clear();
        for (unsigned long i = mAll->size(); i-- > 0;)
            mPositions[(*mAll)[i]] = i;
        mPositionsValid = true;
    }
    return mPositions.at(link) + 1;
}

void LinkManager::InsertChanged(Link* link) {
    mListed[link] = 1;
    DropPositions();
    // Rebuilt by the next query, in the new order.
    mFrom.Drop(link->Source());
    mTo.Drop(link->Dest());
    if (mDocument) {
        if (Linked* source = link->Source())
            source->Changed(Node::kChangeLinks);
    }
}

void LinkManager::Insert(Link* link, unsigned long index, unsigned char after) {
    if (!link)
        Throw_(err_AssertFailed);
    StChanges batch(mDocument);
    mAll->Insert(link, index, after != 0);
    InsertChanged(link);
}

void LinkManager::Insert(Link* link, Link* anchor, unsigned char after) {
    if (!link)
        Throw_(err_AssertFailed);
    StChanges batch(mDocument);
    mAll->Insert(link, anchor, after != 0);
    InsertChanged(link);
}

void LinkManager::EndChanged(const Link* link, const Linked* oldEnd, const Linked* newEnd) {
    if (!Has(link))
        return;
    // The link may also have changed visibility for its other end.
    for (const Linked* end : {oldEnd, newEnd, static_cast<const Linked*>(link->Source()),
                              static_cast<const Linked*>(link->Dest())}) {
        mFrom.Drop(end);
        mTo.Drop(end);
    }
}

void LinkManager::VisibilityChanged(const Linked*) {
    // Every link that touches the note may have changed visibility, and with it the lists of
    // its other end; dropping every list costs one pass at the next query, where finding
    // those links would cost one pass for each note of a hidden subtree.
    mFrom.Reset();
    mTo.Reset();
}
