#pragma once
// The members of an XML-RPC struct as read from a response: each name with the text of its
// value.

#include <string>
#include <utility>
#include <vector>

class XMLItem;

class XmlRpcStruct {
public:
    // Ordered by name, one entry a name. Kept in one sorted block: a struct is read once and
    // then only looked up, and sorting a block costs far less than growing a tree.
    using Members = std::vector<std::pair<std::string, std::string>>;

    XmlRpcStruct() = default;
    // Reads the struct element; one that cannot be read leaves no members.
    explicit XmlRpcStruct(const XMLItem* element);
    virtual ~XmlRpcStruct() = default;

    // Forgets every member, then reads those of a "struct" element (nothing for none or for
    // another element). A member's text is that of its value's first child, or the value's own
    // text when it is untyped; a later member of a name replaces an earlier one. A member
    // without a name, or a name without a value after it, stops the reading with 'asrt':
    // the members before it stay.
    void FromXml(const XMLItem* element);

    // The member's text; empty when there is no such member.
    std::string Get(const std::string& name) const;
    bool IsEmpty() const { return mMembers.empty(); }
    const Members& GetMembers() const { return mMembers; }

private:
    Members mMembers;
};
