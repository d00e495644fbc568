#pragma once
// A URL taken apart: scheme, host, port, path and query, as they stand in the text.

#include <string>

namespace toolbox {

struct URLParts {
    std::string scheme; // lower case
    std::string host;
    int port = 0;      // 0 when the URL names none
    std::string path;  // empty when the URL has none
    std::string query; // after "?", without it
};

// Raises the framework exception kNetBadAddress when the text is no URL with a host.
URLParts ParseURL(const std::string& url);

// What a request names on the server: the path, "?" and the query when there is one, with
// "/" in front when the path does not begin with it; a space, a control or non-ASCII byte, and
// any of "<>\^`{|} percent-encoded.
std::string RequestTarget(const URLParts& parts);
// The port to dial: the URL's own, else 443 for "https" and 80 for anything else.
int PortToDial(const URLParts& parts);
// The address as it may be shown: without the user part (which may hold a password) and
// without the query and fragment (which may hold keys).
std::string PublicAddress(const std::string& url);

} // namespace toolbox
