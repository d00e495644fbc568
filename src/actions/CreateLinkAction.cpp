/*
 * Copies a link record's values at construction and fills a fresh LinkRecord from them at each
 * redo, since undo destroys the link itself. The LinkFinder tracks the link last made, and undo
 * deletes whatever it still finds. Where selecting is allowed, redo selects the destination and
 * undo the source.
 */
#include "actions/CreateLinkAction.h"

#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"

#include <algorithm>

CreateLinkAction::CreateLinkAction(LinkRecord& record)
    : NodeAction(nullptr, 7, false), mName(record.mName), mGuard(record.mGuard), mURL(record.mURL),
      mLinkTarget(record.mTarget), mTitle(record.mTitle), mCSSClass(record.mCSSClass),
      mSource(record.SourceNode()), mDest(record.DestNode()),
      mDocument(mSource ? mSource->GetHypertext() : nullptr),
      mSourceListed(mDocument && mDocument->HasNode(mSource)),
      mDestListed(mDocument && mDocument->HasNode(mDest)), mSourceStart(record.mSourceStart),
      mSourceLength(record.mSourceLength), mDestStart(record.mDestStart),
      mDestLength(record.mDestLength), mRect(record.mRect), mStyle(record.mStyle) {
    mTarget = mSource ? mSource->Original() : nullptr;
}

bool CreateLinkAction::EndsExist() const {
    // An end passes if it is null, if it was unlisted at construction, or if the document still
    // lists it.
    const auto stands = [this](const Node* end, bool listed) {
        return !end || !listed || mDocument->HasNode(end);
    };
    return mDocument && stands(mSource, mSourceListed) && stands(mDest, mDestListed);
}

void CreateLinkAction::RedoSelf() {
    ThrowIfNil_(mSource);
    ThrowIfNil_(mDocument);
    if (!EndsExist())
        return;
    LinkRecord record;
    record.mSource = mSource;
    record.mDest = mDest;
    record.mSourceStart = mSourceStart;
    // Negative lengths are raised to zero, so -1 is passed as 0; the starts go through unchanged.
    record.mSourceLength = std::max(mSourceLength, 0L);
    record.mDestStart = mDestStart;
    record.mDestLength = std::max(mDestLength, 0L);
    record.mRect = mRect;
    record.mGuard = mGuard;
    record.mName = mName;
    record.mURL = mURL;
    record.mTarget = mLinkTarget;
    record.mTitle = mTitle;
    record.mCSSClass = mCSSClass;
    record.mStyle = mStyle;
    Link* link = LinkFinder::Make(mDocument, record);
    // A null link makes the finder forget, so a failed creation does not leave an earlier link
    // remembered.
    mMade.Remember(link);
    if (link && mSelect && mDest && !link->IsWebLink())
        mDest->Select();
}

void CreateLinkAction::UndoSelf() {
    // Found again by its values: a link deleted by other means is no longer there.
    Link* link = mMade.Find();
    // Forgotten before the delete, so the finder is not left holding a pointer to a destroyed
    // link.
    mMade.Forget();
    if (!link)
        return;
    if (mSelect && EndsExist())
        mSource->Select();
    link->Delete();
}
