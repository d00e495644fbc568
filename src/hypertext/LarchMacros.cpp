// The document's macros: a name and its text, each name once.

#include "hypertext/Larch.h"
#include "hypertext/MacroList.h"

std::string Larch::GetMacro(const std::string& name) const { return Macros()->Get(name); }

bool Larch::SetMacro(const std::string& name, const std::string& text) {
    (*Macros())[name] = text;
    return true;
}

void Larch::DeleteMacro(const std::string& name) { Macros()->erase(name); }
