/*
 * Keeps track of a link across deletion and remaking by storing its pointer, a record of its
 * values, its document, ends and priority. Remember takes this snapshot and Make builds a link
 * from a record. Find returns the remembered pointer if it is still listed, or else the closest
 * link with matching values.
 */
#include "actions/LinkFinder.h"

#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/LinkManager.h"

LinkFinder::LinkFinder(Link* link) { Remember(link); }

Link* LinkFinder::Make(Hypertext* document, const LinkRecord& record) {
    Link* link = document->CreateLink(record);
    if (!link)
        return nullptr;
    link->SetURL(record.mURL);
    link->SetTarget(record.mTarget);
    link->SetTitle(record.mTitle);
    link->SetCSSClass(record.mCSSClass);
    link->SetStyle(record.mStyle);
    return link;
}

void LinkFinder::Remember(Link* link) {
    if (!link) {
        Forget();
        return;
    }
    mLink = link;
    mRecord = LinkRecord(link);
    mDocument = link->GetHypertext();
    mSourceNode = link->SourceNode();
    mDestNode = link->DestNode();
    LinkManager* links = mDocument ? mDocument->Links() : nullptr;
    mPriority = links ? links->PriorityOf(link) : 0;
}

// The ends are compared as pointers only: a remembered end may be gone by now. Anchors and
// the rectangle follow edits of the note text, so they only rank the candidates.
bool LinkFinder::SameLink(const Link* link) const {
    return link->Source() == mRecord.mSource && link->Dest() == mRecord.mDest &&
           link->Name() == mRecord.mName && link->Guard() == mRecord.mGuard &&
           link->URL() == mRecord.mURL && link->Target() == mRecord.mTarget &&
           link->Title() == mRecord.mTitle;
}

// Each of the seven matches counts 2 and the priority 1, so priority only breaks ties: two matches
// with the wrong priority score 4, one match with the right priority scores 3.
int LinkFinder::Closeness(const Link* link, unsigned long priority) const {
    return 2 * ((link->GetSourceStart() == mRecord.mSourceStart) +
                (link->GetSourceLength() == mRecord.mSourceLength) +
                (link->GetDestStart() == mRecord.mDestStart) +
                (link->GetDestLength() == mRecord.mDestLength) +
                (link->GetGraphicRect() == mRecord.mRect) +
                (link->GetCSSClass() == mRecord.mCSSClass) + (link->GetStyle() == mRecord.mStyle)) +
           (priority == mPriority);
}

Link* LinkFinder::Find() const {
    LinkManager* links = mDocument ? mDocument->Links() : nullptr;
    if (!links)
        return nullptr;
    // Has is asked before mLink is dereferenced, since the link may be destroyed; the ends are
    // compared too, because a new link can occupy a freed address.
    if (mLink && links->Has(mLink) && mLink->Source() == mRecord.mSource &&
        mLink->Dest() == mRecord.mDest)
        return mLink;
    Link* best = nullptr;
    // Starting at -1 lets a candidate scoring 0 be chosen, and the strict comparison below keeps
    // the earliest of equals.
    int bestCloseness = -1;
    const LinkBundle all = links->All();
    for (unsigned long i = 0; i < all.size(); ++i) {
        if (!SameLink(all[i]))
            continue;
        const int closeness = Closeness(all[i], i + 1);
        if (closeness > bestCloseness) {
            best = all[i];
            bestCloseness = closeness;
        }
    }
    return best;
}
