#pragma once
// The user's credential store: secrets named by key, server and user, kept in the desktop's
// Secret Service. Where no Secret Service answers, a secret is kept in memory for this run
// only, and never anywhere else. Texts are UTF-8.

#include <optional>
#include <string>

namespace toolbox {

struct KeychainEntry {
    std::string key;
    std::string server;
    std::string user;

    auto operator<=>(const KeychainEntry&) const = default;
};

class Keychain {
public:
    // The schema and attribute names the entries are stored under in the Secret Service.
    static constexpr const char* kSchema = "org.quillfern.Password";

    enum class Outcome {
        Unchanged, // the store already holds that secret
        Saved,     // the Secret Service holds it now
        NotSaved,  // kept for this run only
    };

    // An empty secret removes the entry.
    static Outcome Store(const KeychainEntry& entry, const std::string& secret);
    // What this run stored or found last, else what the Secret Service holds; nothing when
    // neither has the entry.
    static std::optional<std::string> Find(const KeychainEntry& entry);
};

} // namespace toolbox
