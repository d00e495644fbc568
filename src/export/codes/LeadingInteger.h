#pragma once
// The whole number a code's evaluated text begins with (after white space, with an optional
// sign), held to the range of a signed 32-bit number however many digits it has; none when
// the text does not begin with one.

#include <optional>
#include <string>

std::optional<int> LeadingInteger(const std::string& text);
