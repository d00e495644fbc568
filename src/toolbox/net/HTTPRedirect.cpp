/*
 * Works out the next address of a redirect and compares origins. RedirectTarget lets libcurl's URL
 * parser resolve the location against the request's address, then reads the result with ParseURL
 * and applies the scheme rules to that.
 */
#include "toolbox/net/HTTPRedirect.h"

#include "toolbox/framework/LException.h"

#include <curl/curl.h>
#include <memory>

namespace toolbox {

namespace {

struct URLHandleDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

} // namespace

bool IsRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

std::optional<URLParts> RedirectTarget(const URLParts& from, const std::string& location) {
    if (location.empty())
        return std::nullopt;
    std::unique_ptr<CURLU, URLHandleDeleter> handle(curl_url());
    if (!handle)
        Throw_(memFullErr);
    const std::string base = from.scheme + "://" + from.host + ":" +
                             std::to_string(PortToDial(from)) + RequestTarget(from);
    // Unknown schemes are let through the parser here; the scheme test further down refuses them.
    const unsigned flags = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE;
    if (curl_url_set(handle.get(), CURLUPART_URL, base.c_str(), flags) != CURLUE_OK ||
        curl_url_set(handle.get(), CURLUPART_URL, location.c_str(), flags) != CURLUE_OK)
        return std::nullopt;
    char* whole = nullptr;
    if (curl_url_get(handle.get(), CURLUPART_URL, &whole, 0) != CURLUE_OK || whole == nullptr)
        return std::nullopt;
    // The text belongs to libcurl, so it is copied before curl_free releases it.
    const std::string next(whole);
    curl_free(whole);
    URLParts parts;
    try {
        parts = ParseURL(next);
    } catch (const LException&) {
        return std::nullopt;
    }
    if (parts.scheme != "http" && parts.scheme != "https")
        return std::nullopt;
    // What was meant for an encrypted channel never goes on in the clear.
    if (from.scheme == "https" && parts.scheme != "https")
        return std::nullopt;
    return parts;
}

bool SameOrigin(const URLParts& one, const URLParts& other) {
    // Hosts are compared byte for byte, so a difference in case counts as another origin.
    return one.scheme == other.scheme && one.host == other.host &&
           PortToDial(one) == PortToDial(other);
}

} // namespace toolbox
