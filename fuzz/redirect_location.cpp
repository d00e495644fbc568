// A redirect's Location comes from any server: whatever it holds, reading it against the
// address it answers never crashes or hangs, and what it leads to is only ever http or https,
// never plain http after https.

#include "toolbox/net/HTTPRedirect.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string location(reinterpret_cast<const char*>(data), size);
    for (const char* scheme : {"http", "https"}) {
        toolbox::URLParts from;
        from.scheme = scheme;
        from.host = "127.0.0.1";
        from.port = 8080;
        from.path = "/a/b?c=d";
        const auto next = toolbox::RedirectTarget(from, location);
        if (!next)
            continue;
        if (next->scheme != "https" && (next->scheme != "http" || from.scheme == "https"))
            std::abort();
        (void)toolbox::SameOrigin(from, *next);
        (void)toolbox::RequestTarget(*next);
    }
    return 0;
}
