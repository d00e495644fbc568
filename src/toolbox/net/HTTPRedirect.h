#pragma once
// Where an HTTP answer that redirects sends the next request, and whether it may be followed:
// only to http or https, never from https down to http.

#include "toolbox/net/URLParts.h"

#include <optional>
#include <string>

namespace toolbox {

// Whether the status is one of the redirects a request follows (301, 302, 303, 307, 308).
bool IsRedirect(int status);

// The address the "Location" value names, read against the address of the request it answers
// (it may be relative). Nothing when it names no address, another scheme than http or https,
// or plain http after https.
std::optional<URLParts> RedirectTarget(const URLParts& from, const std::string& location);

// Whether the two name the same scheme, host and port, so that credentials may go to both.
bool SameOrigin(const URLParts& one, const URLParts& other);

} // namespace toolbox
