/*
 * Keeps secrets in two layers: a map in memory that lasts for the run, and the Secret Service,
 * reached through libsecret's blocking calls. Store writes the map before it tries the service,
 * and Find asks the map first, so a secret the service refused can still be found until the
 * program ends.
 */
#include "toolbox/sys/Keychain.h"

#include <libsecret/secret.h>

#include <map>

namespace toolbox {

namespace {

// Built once, on the first call, and shared by storing, clearing and looking up, which must agree
// on it to reach the same item.
const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        // Value-initialised, so the slots after the third attribute stay zero; the null name there
        // ends the list for libsecret.
        SecretSchema s{};
        s.name = Keychain::kSchema;
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"server", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[2] = {"user", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &schema;
}

// What this run stored or found, by entry; the only copy of a secret the service refused.
std::map<KeychainEntry, std::string>& Remembered() {
    static std::map<KeychainEntry, std::string> secrets;
    return secrets;
}

// Attribute values must be valid UTF-8 for the service; anything else is passed over.
const char* Attribute(const std::string& text) {
    return g_utf8_validate(text.data(), gssize(text.size()), nullptr) ? text.c_str() : "";
}

bool ServiceStore(const KeychainEntry& e, const std::string& secret) {
    GError* error = nullptr;
    const std::string label = e.key + " for " + e.user + " on " + e.server;
    const gboolean stored = secret_password_store_sync(
        Schema(), SECRET_COLLECTION_DEFAULT, Attribute(label), secret.c_str(), nullptr, &error,
        "key", Attribute(e.key), "server", Attribute(e.server), "user", Attribute(e.user), nullptr);
    if (error)
        g_error_free(error);
    return stored;
}

void ServiceClear(const KeychainEntry& e) {
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "key", Attribute(e.key), "server",
                               Attribute(e.server), "user", Attribute(e.user), nullptr);
    if (error)
        g_error_free(error);
}

std::optional<std::string> ServiceLookup(const KeychainEntry& e) {
    GError* error = nullptr;
    gchar* secret =
        secret_password_lookup_sync(Schema(), nullptr, &error, "key", Attribute(e.key), "server",
                                    Attribute(e.server), "user", Attribute(e.user), nullptr);
    if (error)
        g_error_free(error);
    if (!secret)
        return std::nullopt;
    // Copied first, because secret_password_free wipes the text as it releases it.
    std::string text(secret);
    secret_password_free(secret);
    return text;
}

} // namespace

Keychain::Outcome Keychain::Store(const KeychainEntry& entry, const std::string& secret) {
    auto& remembered = Remembered();
    // Only the map is compared: a secret stored by an earlier run goes to the service again unless
    // Find has fetched it in this one.
    if (const auto it = remembered.find(entry); it != remembered.end() && it->second == secret)
        return Outcome::Unchanged;
    // A secret that is no valid UTF-8 cannot go to the service, but is still kept.
    const bool text = g_utf8_validate(secret.data(), gssize(secret.size()), nullptr) &&
                      secret.find('\0') == std::string::npos;
    remembered[entry] = secret;
    if (secret.empty()) {
        ServiceClear(entry);
        return Outcome::Saved;
    }
    // The service is not called at all for a secret that is not text; the map entry made above is
    // then its only copy.
    return text && ServiceStore(entry, secret) ? Outcome::Saved : Outcome::NotSaved;
}

std::optional<std::string> Keychain::Find(const KeychainEntry& entry) {
    auto& remembered = Remembered();
    if (const auto it = remembered.find(entry); it != remembered.end())
        return it->second;
    auto found = ServiceLookup(entry);
    // A miss is not remembered, so the next Find for the entry asks the service again.
    if (found)
        remembered[entry] = *found;
    return found;
}

} // namespace toolbox
