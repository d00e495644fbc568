/*
 * Looks a name up without adding an entry for it.
 */
#include "hypertext/MacroList.h"

std::string MacroList::Get(const std::string& name) const {
    const auto it = find(name);
    return it == end() ? std::string() : it->second;
}
