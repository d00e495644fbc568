#include "exchange/XmlRpcStruct.h"

#include "foundation/XMLItem.h"
#include "toolbox/framework/LException.h"

XmlRpcStruct::XmlRpcStruct(const XMLItem* element) {
    try {
        FromXml(element);
    } catch (const LException&) {
        mMembers.clear();
    }
}

void XmlRpcStruct::FromXml(const XMLItem* element) {
    mMembers.clear();
    if (element == nullptr || !element->Is("struct"))
        return;
    for (const auto& member : element->Children()) {
        const XMLItem* name = member->Son();
        const XMLItem* value = name == nullptr ? nullptr : name->Brother();
        if (value == nullptr)
            Throw_(err_AssertFailed);
        const XMLItem* typed = value->Son();
        mMembers.insert_or_assign(name->UnicodeText(),
                                  typed != nullptr ? typed->UnicodeText() : value->UnicodeText());
    }
}

std::string XmlRpcStruct::Get(const std::string& name) const {
    const auto found = mMembers.find(name);
    return found == mMembers.end() ? std::string() : found->second;
}
