/*
 * Paginates its copy of the text once, in the constructor, then paints any page by passing its
 * line span to TextPainter. The spans are contiguous and together cover every line.
 */
#include "toolbox/text/TextPrintSession.h"

#include "toolbox/framework/MacTypes.h"
#include "toolbox/text/TextPainter.h"

#include <cairo.h>

namespace toolbox::text {

TextPrintSession::TextPrintSession(const TextModel& model, const LongRect& pageRect)
    : mModel(model), mPage(pageRect) {
    mLayout.SetWidth(pageRect.right - pageRect.left);
    mLayout.Update(mModel);
    const SInt32 height = pageRect.bottom - pageRect.top;
    SInt32 first = 0, pageTop = 0;
    for (SInt32 i = 0; i < mLayout.CountLines(); ++i) {
        const Layout::Line l = mLayout.LineAt(i);
        // With a height of 100 and lines of 40, the third would reach 120 and opens a new page.
        // Testing i > first gives an overtall line a page instead of an empty span.
        if (i > first && l.top + l.height - pageTop > height) {
            mPages.emplace_back(first, i);
            first = i;
            pageTop = l.top;
        }
    }
    mPages.emplace_back(first, mLayout.CountLines());
}

OSErr TextPrintSession::PrintPage(SInt32 page, cairo_t* cr, double left, double top) const {
    if (page < 0 || page >= CountPages() || cr == nullptr)
        return paramErr;
    const auto [first, end] = mPages[std::size_t(page)];
    cairo_save(cr);
    cairo_rectangle(cr, left, top, mPage.right - mPage.left, mPage.bottom - mPage.top);
    cairo_clip(cr);
    PaintRequest rq;
    rq.left = left;
    // Moves the page's first line to top: a line at 300 drawn at 50 gives -250.
    rq.top = top - mLayout.LineAt(first).top;
    rq.firstLine = first;
    rq.endLine = end;
    TextPainter::Paint(cr, mLayout, mModel, rq);
    cairo_restore(cr);
    return noErr;
}

} // namespace toolbox::text
