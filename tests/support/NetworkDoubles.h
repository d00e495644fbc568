#pragma once
// Stand-ins for a document's network side: a fetcher that reports the status and queue a test
// gives it, and a model that records the network updates asked of it.

#include "exchange/Fetcher.h"
#include "hypertext/Larch.h"

#include <string>
#include <vector>

namespace testsupport {

struct ScriptedFetcher : Fetcher {
    std::string status;
    int left = 0;
    std::string StatusMessage() const override { return status; }
    int ToDo() const override { return left; }
    // Takes the status and the number queued, and tells the listeners.
    void Report(const std::string& text, int queued) {
        status = text;
        left = queued;
        Broadcast();
    }
};

struct RecordingLarch : Larch {
    // The force flag of each full update asked for.
    std::vector<bool> updates;
    RecordingLarch() : Larch(nullptr) {}
    void UpdateAllFromNetwork(bool force) override { updates.push_back(force); }
};

} // namespace testsupport
