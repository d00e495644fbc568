#include "actions/LinkPromoteAction.h"

#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/Node.h"

LinkPromoteAction::LinkPromoteAction(Link* link, Link* other, unsigned char after)
    : NodeAction(link ? link->SourceNode() : nullptr, 9, false), mLink(link), mOther(other),
      mHypertext(link ? link->GetHypertext() : nullptr), mAfter(after != 0) {
    LinkManager* links = mHypertext ? mHypertext->Links() : nullptr;
    const unsigned long priority = links ? links->PriorityOf(link) : 0;
    if (priority > 1)
        mBefore.Remember(links->Get(priority - 2));
}

// The order changes under the links: their priorities are taken again, and a link not
// found now is kept as it was remembered, to be found when it is back.
void LinkPromoteAction::Refresh(Link* link, Link* other, Link* before) {
    mLink.Remember(link);
    if (other)
        mOther.Remember(other);
    if (before)
        mBefore.Remember(before);
}

void LinkPromoteAction::Move(bool back) {
    Link* link = mLink.Find();
    LinkManager* links = mHypertext ? mHypertext->Links() : nullptr;
    if (!link || !links)
        return;
    Link* other = mOther.Find();
    Link* before = mBefore.Find();
    if (!back)
        links->Insert(link, other, mAfter);
    else if (before)
        links->Insert(link, before, true);
    else
        links->Insert(link, 0UL, false);
    Refresh(link, other, before);
}

void LinkPromoteAction::RedoSelf() { Move(false); }

// Back after the link that preceded it, or first when none did.
void LinkPromoteAction::UndoSelf() { Move(true); }
