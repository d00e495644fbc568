#pragma once
// Line breaks as notes keep them: every break is one CR. Text from other systems ends its
// lines with CR LF or with LF; each such ending is one break. CRs stay as they are, so two
// CRs in a row remain two breaks.

#include <string>
#include <string_view>

class LineBreaks {
public:
    // The text with each CR LF pair and each lone LF made one CR.
    static std::string ToReturns(std::string_view text);
    // The text with each CR, and each CR LF pair, made one LF: line breaks as other
    // programs on this platform write them.
    static std::string ToLineFeeds(std::string_view text);
    // Whether ToReturns would change the text.
    static bool HasOtherBreaks(std::string_view text) {
        return text.find('\n') != std::string_view::npos;
    }
};
