/*
 * Redo finds the link, reports on both ends and deletes it; undo remakes it from the finder's
 * record, restores its place and then reports.
 */
#include "actions/DeleteLinkAction.h"

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"

DeleteLinkAction::DeleteLinkAction(Link* link)
    : NodeAction(link ? link->SourceNode() : nullptr, 11, false), mLink(link) {}

void DeleteLinkAction::ReportEnds() const {
    Hypertext* document = mLink.Document();
    for (Node* end : {mLink.SourceNode(), mLink.DestNode()})
        if (end && document->HasNode(end))
            end->Changed(Node::kChangeLinks);
}

void DeleteLinkAction::RedoSelf() {
    Link* link = mLink.Find();
    if (!link)
        return;
    StChanges batch(mTarget);
    ReportEnds();
    link->Delete();
}

void DeleteLinkAction::UndoSelf() {
    Hypertext* document = ThrowIfNil_(mLink.Document());
    // The record's ends must still be notes of the document to be linked again.
    if (!mLink.SourceNode() || !document->HasNode(mLink.SourceNode()) ||
        (mLink.DestNode() && !document->HasNode(mLink.DestNode())))
        return;
    StChanges batch(mTarget);
    // The remade link is not handed to mLink, so the next redo relies on Find matching its
    // recorded values.
    Link* link = LinkFinder::Make(document, mLink.Record());
    if (!link)
        return;
    // Recorded priorities count from 1, so priority 3 is inserted at 2; a recorded 0 stays 0
    // instead of going below it.
    if (LinkManager* links = document->Links())
        links->Insert(link, mLink.Priority() > 0 ? mLink.Priority() - 1 : 0, false);
    ReportEnds();
}
