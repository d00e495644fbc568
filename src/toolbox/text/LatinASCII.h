#pragma once
// Plain ASCII spellings of text in any script, for names that must stay within ASCII (file
// names of an export): every letter that has a Latin form takes it, accents go, and what has
// no such form stays as it was for the caller to drop.

#include <string>

namespace toolbox::text {

// UTF-8 in and out; ASCII text comes back unchanged.
std::string LatinASCII(const std::string& utf8);

} // namespace toolbox::text
