#include "language/Action.h"

const std::string Action::kTrue = "true";
const std::string Action::kFalse;

Action* Action::Create(Hypertext*, const std::string& text) {
    if (text.empty())
        return new NoAction;
    // The statement grammar is not built yet: until it is, no other text parses.
    return nullptr;
}
