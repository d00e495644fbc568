#pragma once
// A spelling backend for tests: the words it calls misspelled and the guesses it gives are
// set by the test; every word it was asked about is recorded, copied.

#include "text/SpellingBackend.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace testsupport {

class RecordingSpeller : public SpellingBackend {
public:
    struct Shared {
        std::set<std::string> misspelled;
        std::map<std::string, std::vector<std::string>> guesses;
        std::vector<std::string> asked;
    };
    explicit RecordingSpeller(Shared& shared) : mShared(shared) {}

    bool Spell(const std::string& word) override {
        mShared.asked.push_back(word);
        return !mShared.misspelled.contains(word);
    }
    std::vector<std::string> Suggest(const std::string& word) override {
        const auto it = mShared.guesses.find(word);
        return it == mShared.guesses.end() ? std::vector<std::string>{} : it->second;
    }

private:
    Shared& mShared;
};

} // namespace testsupport
