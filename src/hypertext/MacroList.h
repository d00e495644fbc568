#pragma once
// A document's macros: macro texts by name, ordered by plain byte comparison of the names.

#include <map>
#include <string>

class MacroList : public std::map<std::string, std::string> {
public:
    virtual ~MacroList() = default;

    // The text stored under the name; empty when there is none.
    virtual std::string Get(const std::string& name) const;
};
