#pragma once
// The fields an import template writes: for each child element of a feed's channel or item,
// its local name and its own character data; an element without text gives no field. A
// "description" is HTML: its tags are dropped and, as in a "title", its character references
// decoded.

#include <iosfwd>
#include <map>
#include <string>

class XMLItem;

class ImportMap : public std::map<std::string, std::string> {
public:
    ImportMap() = default;
    // From first and each following sibling; of two elements with one name, the first wins.
    explicit ImportMap(const XMLItem* first);
    virtual ~ImportMap() = default;

    // The fields of first and its siblings in place of those held, as the constructor makes
    // them; the room the fields held took is used again.
    void Refill(const XMLItem* first);

    // The value and a carriage return, when the field exists.
    virtual void Put(std::ostream& out, const std::string& name) const;
    // prefix, value and suffix, when the field exists; otherwise nothing.
    virtual void Put(std::ostream& out, const std::string& prefix, const std::string& name,
                     const std::string& suffix) const;
    virtual bool Has(const std::string& name) const;

private:
    // The fields of first and its siblings made anew, the entries held given to them.
    void Rebuild(const XMLItem* first);
};
