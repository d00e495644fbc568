#pragma once
// Texts that every part showing a user's text must keep whole: scripts Mac Roman lacks, a
// character beyond the 16-bit plane, and a long name none of whose characters is ASCII.

#include <string>
#include <vector>

namespace testing_texts {

struct Sample {
    const char* what;
    std::string text;
};

inline std::string LongNonASCIIName() {
    std::string name;
    for (int i = 0; i < 255; ++i)
        name += i % 2 == 0 ? "\xC3\xA9" : "\xE6\x97\xA5"; // é, 日
    return name;
}

inline std::vector<Sample> UnicodeSamples() {
    return {
        {"ASCII", "Plain note"},
        {"Latin", "caf\xC3\xA9"},
        {"Cyrillic", "\xD0\x97\xD0\xB0\xD0\xBC\xD0\xB5\xD1\x82\xD0\xBA\xD0\xB0"},
        {"Greek", "\xCE\xA3\xCE\xB7\xCE\xBC\xCE\xB5\xCE\xAF\xCF\x89\xCF\x83\xCE\xB7"},
        {"Chinese", "\xE7\xAC\x94\xE8\xAE\xB0\xE6\x9C\xAC"},
        {"Arabic", "\xD9\x85\xD9\x84\xD8\xA7\xD8\xAD\xD8\xB8\xD8\xA9"},
        {"Emoji", "idea \xF0\x9F\x92\xA1"},
        {"LongName", LongNonASCIIName()},
    };
}

} // namespace testing_texts
