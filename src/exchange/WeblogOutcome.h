#pragma once
// What a weblog command could not do: each note that was not posted, or the fetch of the
// recent posts, with the reason. Empty when everything went through.

#include <string>
#include <vector>

class WeblogOutcome {
public:
    struct Failure {
        bool fetch;         // the fetch of the recent posts, else the posting of a note
        std::string name;   // the note's
        std::string reason; // the server's fault text or how the call failed
    };

    void NotPosted(const std::string& name, const std::string& reason) {
        mFailures.push_back({false, name, reason});
    }
    void NotFetched(const std::string& reason) {
        mFailures.push_back({true, std::string(), reason});
    }

    bool IsEmpty() const { return mFailures.empty(); }
    const std::vector<Failure>& Failures() const { return mFailures; }
    // One line a failure, for a single warning.
    std::string Message() const;

private:
    std::vector<Failure> mFailures;
};
