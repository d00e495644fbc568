#pragma once
// The command policy of the links window, where the arrow keys do not move the selection.

#include "views/CommandPolicy.h"

class LinkViewCommandPolicy : public CommandPolicy {
public:
    explicit LinkViewCommandPolicy(HypertextView* view) : CommandPolicy(view) {}

    void GoLeft() override {}
    void GoRight() override {}
    void GoUp() override {}
    void GoDown() override {}
};
