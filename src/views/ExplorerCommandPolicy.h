#pragma once
// The command policy of the explorer: a text window beside a map of the note's surroundings,
// whose moves follow the map's order and whose Find Again stays in the same window.

#include "views/TextCommandPolicy.h"

class ExplorerCommandPolicy : public TextCommandPolicy {
public:
    explicit ExplorerCommandPolicy(HypertextView* view) : TextCommandPolicy(view) {}

    // The map pages when it is the active pane, the text otherwise.
    void PageUp() override;
    void PageDown() override;
    void GoUp() override;
    void GoDown() override;
    void GoNext() override;
    void GoPrevious() override;
    // Goes to the note in this window and searches it there.
    void DoFindAgain(Node* note) override;
};
