#pragma once
// Completes a container's name: only notes at the top of the document that can hold
// children are offered, the first that matches.

#include "map/views/AutoCompleter.h"

class TopLevelAutoCompleter : public AutoCompleter {
public:
    Node* Suggest(Hypertext* document, const std::string& prefix) override;
};
