#include "exchange/XmlRpcStruct.h"

#include "foundation/XMLItem.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <iterator>

XmlRpcStruct::XmlRpcStruct(const XMLItem* element) {
    try {
        FromXml(element);
    } catch (const LException&) {
        mMembers.clear();
    }
}

namespace {

bool ByName(const std::pair<std::string, std::string>& a,
            const std::pair<std::string, std::string>& b) {
    return a.first < b.first;
}

} // namespace

void XmlRpcStruct::FromXml(const XMLItem* element) {
    mMembers.clear();
    if (element == nullptr || !element->Is("struct"))
        return;
    // The members in the order they came; sorted (and a later one of a name kept) however
    // the reading ends.
    struct StSorted {
        Members& members;
        ~StSorted() {
            std::stable_sort(members.begin(), members.end(), ByName);
            // Of each run of one name the last member read is the one kept.
            auto kept = members.begin();
            for (auto at = members.begin(); at != members.end(); ++at) {
                auto next = std::next(at);
                if (next != members.end() && next->first == at->first)
                    continue;
                if (kept != at)
                    *kept = std::move(*at);
                ++kept;
            }
            members.erase(kept, members.end());
        }
    } sorted{mMembers};
    mMembers.reserve(element->Children().size());
    for (const auto& member : element->Children()) {
        const XMLItem* name = member->Son();
        const XMLItem* value = name == nullptr ? nullptr : name->Brother();
        if (value == nullptr)
            Throw_(err_AssertFailed);
        const XMLItem* typed = value->Son();
        mMembers.emplace_back(name->UnicodeText(),
                              typed != nullptr ? typed->UnicodeText() : value->UnicodeText());
    }
}

std::string XmlRpcStruct::Get(const std::string& name) const {
    const auto found = std::lower_bound(mMembers.begin(), mMembers.end(), name,
                                        [](const std::pair<std::string, std::string>& member,
                                           const std::string& key) { return member.first < key; });
    return found == mMembers.end() || found->first != name ? std::string() : found->second;
}
