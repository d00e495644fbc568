#include "export/codes/MarkupToday.h"

#include "foundation/STime.h"

MarkupToday::MarkupToday(const std::string& name, const std::string& arguments)
    : MarkupDate(name, arguments) {
    // Only this code takes a lone argument as its format.
    if (mItems.size() == 1)
        mFormat = TrimQuotes(mItems.at(0));
}

long long MarkupToday::GetTime(const Node*) const { return STime().GetNew(); }
