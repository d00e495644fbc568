#pragma once
// A commander that takes every key typed to it and keeps the characters.

#include "toolbox/framework/Events.h"
#include "toolbox/framework/LCommander.h"

#include <string>

namespace testsupport {

struct KeyTaker : LCommander {
    std::string typed;
    using LCommander::LCommander;
    bool HandleKeyPress(const EventRecord& event) override {
        typed += char(event.message & charCodeMask);
        return true;
    }
};

} // namespace testsupport
