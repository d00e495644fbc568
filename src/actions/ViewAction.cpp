/*
 * Checks that a view change still makes sense before a derived action carries it out: two
 * different, visible notes, both in one document, and a window which that document still lists.
 */
#include "actions/ViewAction.h"

#include "hypertext/Hypertext.h"
#include "hypertext/Views.h"
#include "model/Node.h"

ViewAction::ViewAction(Node* note, short textIndex) : NodeAction(note, textIndex, false) {}

bool ViewAction::IsValid() const {
    if (!mShow || !mPreviousRoot || mShow == mPreviousRoot)
        return false;
    if (mShow->IsHidden() || mPreviousRoot->IsHidden())
        return false;
    Hypertext* hypertext = mShow->GetHypertext();
    if (!hypertext || !hypertext->HasNode(mShow) || !hypertext->HasNode(mPreviousRoot))
        return false;
    // The stored window pointer is only looked up here, since the window may have closed since.
    const Views* views = hypertext->ViewMaker();
    return mWindow && views && views->HasView(mWindow);
}
