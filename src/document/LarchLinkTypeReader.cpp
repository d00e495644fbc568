/*
 * Once the parse has left a root, hands its children in file order to the document's link types,
 * which must exist by then.
 */
#include "document/LarchLinkTypeReader.h"

#include "document/LinkTypes.h"
#include "foundation/XMLItem.h"
#include "hypertext/Larch.h"
#include "toolbox/framework/LException.h"

bool LarchLinkTypeReader::Finish() {
    if (GetRoot() == nullptr)
        return false;
    LinkTypes* types = mLarch ? mLarch->GetLinkTypes() : nullptr;
    if (types == nullptr)
        Throw_(err_AssertFailed);
    for (const auto& child : GetRoot()->Children())
        types->Add(child.get());
    return true;
}
