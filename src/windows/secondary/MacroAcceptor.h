#pragma once
// Whatever receives the macros dropped on a macro list.

#include <string>

class MacroAcceptor {
public:
    virtual ~MacroAcceptor() = default;
    virtual void AddMacro(const std::string& /*name*/, const std::string& /*text*/) {}
};
