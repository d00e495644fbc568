#pragma once
// The text of an engine paginated for printing: laid out at the page's width and broken
// between lines into pages of its height. A line taller than a page stands alone on one,
// clipped. The session keeps its own copy of the text, so later edits leave it whole.

#include "toolbox/text/Layout.h"

#include <utility>
#include <vector>

namespace toolbox::text {

class TextPrintSession {
public:
    TextPrintSession(const TextModel& model, const LongRect& pageRect);

    const LongRect& PageRect() const { return mPage; }
    SInt32 CountPages() const { return SInt32(mPages.size()); }
    // The lines [first, end) of a page.
    std::pair<SInt32, SInt32> PageLines(SInt32 page) const { return mPages[std::size_t(page)]; }
    // Draws one page, numbered from 0, with its top left at (left, top), clipped to the page.
    OSErr PrintPage(SInt32 page, cairo_t* cr, double left, double top) const;

private:
    TextModel mModel;
    Layout mLayout;
    LongRect mPage;
    std::vector<std::pair<SInt32, SInt32>> mPages;
};

} // namespace toolbox::text
