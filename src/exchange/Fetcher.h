#pragma once
// The document's background fetcher of note URLs and feeds. It tells its listeners, the
// document model among them, whenever its status changes.

#include "toolbox/framework/LBroadcaster.h"

class Node;

class Fetcher : public LBroadcaster {
public:
    // Broadcast with the fetcher as parameter.
    static constexpr MessageT kStatusChanged = 4010;

    Fetcher() = default;
    ~Fetcher() override = default;

    virtual void Broadcast() { BroadcastMessage(kStatusChanged, this); }
    // Queues the note for fetching its "URL". The network fetch is not part of the program
    // yet: nothing is queued.
    virtual void Fetch(Node* /*note*/) {}
};
