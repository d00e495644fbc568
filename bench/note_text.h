#pragma once
// The note text the benchmarks build their documents from: about 80 words of English prose,
// different for each note, with an optional phrase in the middle.

#include <random>
#include <string>

namespace bench {

inline std::string NoteText(std::mt19937& random, const char* midway = nullptr) {
    static const char* const kWords[] = {
        "the",    "note",   "about",    "a",       "meeting", "with",   "our",     "team",
        "we",     "should", "consider", "how",     "plans",   "change", "when",    "new",
        "ideas",  "arrive", "and",      "which",   "parts",   "of",     "project", "need",
        "more",   "time",   "before",   "summer",  "review",  "notes",  "from",    "last",
        "week",   "show",   "progress", "on",      "design",  "but",    "testing", "lags",
        "behind", "so",     "let",      "us",      "focus",   "there",  "first",   "then",
        "return", "to",     "writing",  "careful", "reports", "later",  "in",      "month"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kWords) - 1);
    std::uniform_int_distribution<int> length(70, 90);
    const int words = length(random);
    std::string text;
    for (int i = 0; i < words; ++i) {
        if (!text.empty())
            text += ' ';
        text += midway && i == words / 2 ? midway : kWords[pick(random)];
    }
    return text + '.';
}

} // namespace bench
