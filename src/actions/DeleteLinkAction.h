#pragma once
// Deletes a link; undo makes it again from its record at the priority it had.

#include "actions/LinkFinder.h"
#include "actions/NodeAction.h"

class Link;

class DeleteLinkAction : public NodeAction {
public:
    explicit DeleteLinkAction(Link* link);

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    // Reports the link change on both ends, while they are still in the document.
    void ReportEnds() const;

    LinkFinder mLink;
};
