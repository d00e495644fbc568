#pragma once
// Moves a link next to another in its document's priority order; undo puts it back after
// the link that preceded it.

#include "actions/LinkFinder.h"
#include "actions/NodeAction.h"

class Hypertext;
class Link;

class LinkPromoteAction : public NodeAction {
public:
    LinkPromoteAction(Link* link, Link* other, unsigned char after);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    void Move(bool back);
    void Refresh(Link* link, Link* other, Link* before);

    LinkFinder mLink;
    LinkFinder mBefore;
    LinkFinder mOther;
    Hypertext* mHypertext;
    bool mAfter;
};
