#pragma once
// The answer of a POP3 LIST command read into message numbers and sizes.

#include <cstdint>
#include <string_view>
#include <vector>

namespace toolbox {

struct POP3Listing {
    long number = 0;
    std::uint64_t size = 0; // in bytes, as the server counts them
};

// The lines "number size" in order, each ended by CR LF or LF; a line "." ends the answer.
// A line that starts with no positive number and a size, or repeats an earlier number, is
// left out; anything after the size on its line is ignored.
std::vector<POP3Listing> ParsePOP3List(std::string_view answer);

} // namespace toolbox
