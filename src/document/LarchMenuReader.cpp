/*
 * Walks the children of a parsed menu file and rebuilds what each kind stands for: the colours of
 * three menus, or the document's stamps. Both builders clear the old entries before adding, so a
 * file replaces what was there, and a second child of one kind replaces the first.
 */
#include "document/LarchMenuReader.h"

#include "document/BorderMenu.h"
#include "document/StyleMenu.h"
#include "foundation/XMLItem.h"
#include "hypertext/Larch.h"
#include "toolbox/framework/LException.h"

bool LarchMenuReader::Finish() {
    if (GetRoot() == nullptr)
        return false;
    for (const auto& child : GetRoot()->Children()) {
        const std::string& kind = child->Get("kind");
        if (kind == "color")
            BuildColorMenu(child.get());
        else if (kind == "stamps")
            ReadStamps(child.get());
    }
    return true;
}

void LarchMenuReader::BuildColorMenu(const XMLItem* item) {
    if (mLarch == nullptr || item == nullptr)
        Throw_(err_AssertFailed);
    mLarch->ClearColorMenu();
    StyleMenu::ClearColors();
    BorderMenu::ClearColors();
    for (const auto& child : item->Children()) {
        if (child->Is("item")) {
            const std::string& name = child->Get("name");
            mLarch->AddMenuColor(name);
            StyleMenu::AddColor(name);
            BorderMenu::Add(name);
        } else if (child->Is("separator")) {
            // The document's own colour menu marks a separator with "-", while the style and
            // border menus get the name the element carries.
            mLarch->AddMenuColor("-");
            StyleMenu::AddColor(child->Get("name"));
            BorderMenu::Add(child->Get("name"));
        }
    }
    BorderMenu::Update();
}

void LarchMenuReader::ReadStamps(const XMLItem* item) {
    if (mLarch == nullptr)
        Throw_(err_AssertFailed);
    mLarch->ClearStamps();
    if (item == nullptr)
        Throw_(err_AssertFailed);
    for (const auto& child : item->Children())
        if (child->Is("item"))
            mLarch->AddStamp(child.get());
}
