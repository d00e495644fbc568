#pragma once
// Reading the argument chain of a function node: its first argument, then each one's next.

#include "language/AAStringValue.h"

#include <string>
#include <vector>

namespace functionarguments {

// Whether an argument was written: a function given none holds the empty expression.
inline bool Given(const AAValue* argument) {
    return argument && !dynamic_cast<const AADefaultValue*>(argument);
}

// Argument i (from 0) of the chain that starts at first; none past its end.
inline AAValue* At(AAValue* first, int i) {
    for (; first && i > 0; --i)
        first = first->GetNextValue();
    return first;
}

// The argument's text for the note; empty when there is no such argument.
inline std::string Text(AAValue* argument, Node* note, std::vector<std::string>& groups) {
    return argument ? argument->Get(note, std::string(), groups) : std::string();
}

} // namespace functionarguments
