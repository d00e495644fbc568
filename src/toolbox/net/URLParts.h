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

} // namespace toolbox
