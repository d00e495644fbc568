#pragma once
// Makes a link from a record's values; undo destroys it and each redo makes it anew.

#include "actions/LinkFinder.h"
#include "actions/NodeAction.h"
#include "model/LinkStyle.h"
#include "platform/SRect.h"

#include <string>

class Hypertext;
class LinkRecord;

class CreateLinkAction : public NodeAction {
public:
    explicit CreateLinkAction(LinkRecord& record);

    // Whether redo and undo change the selection.
    virtual void CanSelect(bool select) { mSelect = select; }
    // The link the last redo made, while it is listed.
    Link* Made() const { return mMade.Find(); }

protected:
    void RedoSelf() override;
    void UndoSelf() override;

private:
    std::string mName;
    std::string mGuard;
    std::string mURL;
    std::string mLinkTarget;
    std::string mTitle;
    std::string mCSSClass;
    // Whether the link's ends are still notes of the document; an end destroyed by other
    // means (an agent's alias, say) must not be reached. A note hidden when the action was
    // made (a provisional note) is out of the document's index, and is taken as it is.
    bool EndsExist() const;

    Node* mSource;
    Node* mDest;
    Hypertext* mDocument;
    bool mSourceListed;
    bool mDestListed;
    long mSourceStart;
    long mSourceLength;
    long mDestStart;
    long mDestLength;
    SRect mRect;
    LinkStyle mStyle;
    bool mSelect = true;
    LinkFinder mMade;
};
