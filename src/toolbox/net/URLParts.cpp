/*
 * Takes a URL apart with libcurl's URL parser and rebuilds pieces of it for a request. ParseURL
 * fills a URLParts, and RequestTarget and PortToDial work from that alone. PublicAddress cuts the
 * raw text instead, so it also works on text that ParseURL would reject.
 */
#include "toolbox/net/URLParts.h"

#include "toolbox/framework/LException.h"
#include "toolbox/net/NetErrors.h"

#include <algorithm>
#include <cstring>
#include <curl/curl.h>
#include <memory>

namespace toolbox {

namespace {

struct URLHandleDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// libcurl allocates the text, so it is copied and then freed with curl_free. A part the URL lacks
// makes curl_url_get fail and comes back as an empty string.
std::string Part(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, flags) != CURLUE_OK || text == nullptr)
        return {};
    std::string result(text);
    curl_free(text);
    return result;
}

} // namespace

URLParts ParseURL(const std::string& url) {
    std::unique_ptr<CURLU, URLHandleDeleter> handle(curl_url());
    if (!handle)
        Throw_(memFullErr);
    // Accepts schemes libcurl cannot transfer itself, and spaces, which RequestTarget escapes
    // later.
    const unsigned flags = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE;
    if (curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), flags) != CURLUE_OK)
        Throw_(kNetBadAddress);
    URLParts parts;
    parts.scheme = Part(handle.get(), CURLUPART_SCHEME);
    parts.host = Part(handle.get(), CURLUPART_HOST);
    if (parts.host.empty())
        Throw_(kNetBadAddress);
    // Without CURLU_DEFAULT_PORT a URL that names no port gives an empty string, so parts.port
    // stays 0 and PortToDial chooses.
    const std::string port = Part(handle.get(), CURLUPART_PORT);
    if (!port.empty())
        parts.port = std::stoi(port);
    parts.path = Part(handle.get(), CURLUPART_PATH);
    parts.query = Part(handle.get(), CURLUPART_QUERY);
    return parts;
}

std::string RequestTarget(const URLParts& parts) {
    std::string raw = parts.path;
    if (!parts.query.empty())
        raw += "?" + parts.query;
    if (raw.empty() || raw[0] != '/')
        raw.insert(raw.begin(), '/');
    // A character that may not stand in a request line goes as its escape; an escape the
    // address holds already stays as it is.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string target;
    target.reserve(raw.size());
    for (const char c : raw) {
        // Unsigned, so bytes of 0x80 and up do not compare as negative: 0xC3 becomes "%C3" from
        // its nibbles 12 and 3.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F || std::strchr("\"<>\\^`{|}", c) != nullptr) {
            target += '%';
            target += kHex[byte >> 4];
            target += kHex[byte & 0x0F];
        } else {
            target += c;
        }
    }
    return target;
}

int PortToDial(const URLParts& parts) {
    if (parts.port != 0)
        return parts.port;
    return parts.scheme == "https" ? 443 : 80;
}

std::string PublicAddress(const std::string& url) {
    std::string shown = url.substr(0, url.find_first_of("?#"));
    const auto scheme = shown.find("://");
    const std::size_t authority = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t pathAt = std::min(shown.find('/', authority), shown.size());
    const auto at = shown.rfind('@', pathAt == 0 ? 0 : pathAt - 1);
    if (at != std::string::npos && at >= authority && at < pathAt)
        shown.erase(authority, at + 1 - authority);
    return shown;
}

} // namespace toolbox
