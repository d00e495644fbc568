/*
 * Prints a text by driving a job through a fixed order of calls: open, dialog, paper and page
 * range, document, pages, close. Print opens the job and asks the user; PrintText paginates the
 * text and draws each page into the context the job supplies. The job used by default gathers the
 * pages in a PDF in memory and hands them to the print session only when the document ends. Guard
 * objects release the job and the pagination on every way out.
 */
#include "windows/text/TextPrinting.h"

#include "toolbox/display/PrintSession.h"
#include "toolbox/gfx/PDFPage.h"

#include <algorithm>
#include <limits>

namespace {

// Closes the job when the operation leaves, however it leaves.
class StOpenJob {
public:
    explicit StOpenJob(TextPrinting::Job& job) : mJob(job) {}
    ~StOpenJob() { mJob.Close(); }
    StOpenJob(const StOpenJob&) = delete;
    StOpenJob& operator=(const StOpenJob&) = delete;

private:
    TextPrinting::Job& mJob;
};

// The text engine fills in session through its address. It stays null if none was made, and then
// nothing is disposed of.
class WEPrintGuard {
public:
    WEPrintSession session = nullptr;
    WEPrintGuard() = default;
    ~WEPrintGuard() {
        if (session)
            WEDisposePrintSession(session);
    }
    WEPrintGuard(const WEPrintGuard&) = delete;
    WEPrintGuard& operator=(const WEPrintGuard&) = delete;
};

// Pages go to a PDF document the size of the paper, then where the dialog chose.
class SessionJob final : public TextPrinting::Job {
public:
    explicit SessionJob(std::string document) : mDocument(std::move(document)) {}
    OSErr Open() override {
        mSession = std::make_unique<toolbox::PrintSession>(mSpec);
        return noErr;
    }
    // Works after a failed Open and when called twice, since resetting an empty pointer does
    // nothing.
    void Close() override {
        mPDF.reset();
        mSession.reset();
    }
    OSErr PrintDialog(bool& accepted) override {
        // Cancelling is not an error: the call returns noErr and accepted is false.
        accepted = mSession && mSession->ShowPrintDialog(mDocument);
        return noErr;
    }
    OSErr PaperRect(double paper[4]) const override {
        // The printable part sits on the paper with equal margins on opposite sides.
        const Rect& page = mSpec.page;
        paper[0] = 0;
        paper[1] = 0;
        // The top margin equals page.top, so the same amount is added below: top 18 and bottom 774
        // make paper 792 high.
        paper[2] = double(page.bottom) + page.top;
        paper[3] = double(page.right) + page.left;
        return noErr;
    }
    OSErr FirstPage(UInt32& page) const override {
        page = 1;
        return noErr;
    }
    OSErr LastPage(UInt32& page) const override {
        // Sets no upper limit of its own; PrintText cuts the range to the pages there are.
        page = std::numeric_limits<UInt32>::max();
        return noErr;
    }
    OSErr BeginDocument() override {
        double paper[4];
        PaperRect(paper);
        // PDFPage is given the width first, while the rectangle has the bottom before the right.
        // Top and left are 0, so these edges are the paper's size.
        mPDF = std::make_unique<toolbox::PDFPage>(int(paper[3]), int(paper[2]));
        mPages = 0;
        return mPDF->Context() ? noErr : OSErr(ioErr);
    }
    OSErr BeginPage(const double*) override {
        if (!mPDF || !mPDF->Context())
            return ioErr;
        // The document starts with its first page ready, so only later pages ask for a new one:
        // three pages make two NextPage calls.
        if (mPages++ > 0)
            mPDF->NextPage();
        return noErr;
    }
    CGContext* PageContext() override { return mPDF ? mPDF->Context() : nullptr; }
    OSErr EndPage() override { return noErr; }
    OSErr EndDocument() override {
        if (!mPDF)
            return ioErr;
        // Nothing reaches the print session before this point. An empty document, a missing
        // session and a failed sending all answer ioErr.
        const std::string bytes = mPDF->Finish();
        mPDF.reset();
        if (bytes.empty() || !mSession || !mSession->SendPages(mDocument, bytes))
            return ioErr;
        return noErr;
    }

private:
    std::string mDocument;
    toolbox::PrintSpec mSpec;
    std::unique_ptr<toolbox::PrintSession> mSession;
    std::unique_ptr<toolbox::PDFPage> mPDF;
    int mPages = 0;
};

} // namespace

std::unique_ptr<TextPrinting::Job> TextPrinting::SessionJob(const std::string& document) {
    // The leading colons pick the class in the unnamed namespace; the plain name here would mean
    // this function.
    return std::make_unique<::SessionJob>(document);
}

void TextPrinting::Print(WEReference text, const std::string& document) {
    std::unique_ptr<Job> job = SessionJob(document);
    Print(text, *job);
}

void TextPrinting::Print(WEReference text, Job& job) {
    // Made before Open is called, so a job that opens only in part is closed too.
    StOpenJob open(job);
    if (job.Open() != noErr)
        return;
    bool accepted = false;
    if (job.PrintDialog(accepted) == noErr && accepted)
        PrintText(job, text);
}

Rect TextPrinting::PageRectFor(const double paper[4]) {
    const auto edge = [](double v) { return SInt16(long(v)); };
    // Paper of 0, 0, 792, 612 gives 72, 54, 720, 558.
    return Rect{SInt16(edge(paper[0]) + kVerticalMargin), SInt16(edge(paper[1]) + kHorizontalMargin),
                SInt16(edge(paper[2]) - kVerticalMargin), SInt16(edge(paper[3]) - kHorizontalMargin)};
}

OSErr TextPrinting::PrintText(Job& job, WEReference text) {
    double paper[4] = {};
    if (OSErr err = job.PaperRect(paper))
        return err;
    const Rect page = PageRectFor(paper);
    const double pageRect[4] = {double(page.top), double(page.left), double(page.bottom),
                                double(page.right)};
    WEPrintOptions options{};
    options.pageRect = LongRect{page.top, page.left, page.bottom, page.right};
    WEPrintGuard pagination;
    // Pagination and the page range come before BeginDocument, so a failure in them leaves no
    // document begun.
    if (OSErr err = WENewPrintSession(&options, text, &pagination.session))
        return err;
    const SInt32 count = WECountPages(pagination.session);
    UInt32 first = 0, last = 0;
    if (OSErr err = job.FirstPage(first))
        return err;
    if (OSErr err = job.LastPage(last))
        return err;
    // A negative count is raised to 0 before it becomes unsigned, or -1 would turn into a huge
    // page number. With 5 pages and no limit from the job, last is 5.
    last = std::min<UInt32>(last, UInt32(std::max<SInt32>(0, count)));
    if (OSErr err = job.BeginDocument())
        return err;
    OSErr result = noErr;
    // Pages count from 1 here, so a first page of 0 is raised to 1. If last is 0 the loop is
    // skipped, but the document is still ended.
    for (UInt32 p = std::max<UInt32>(first, 1); p <= last && result == noErr; ++p) {
        if ((result = job.BeginPage(pageRect)) != noErr)
            break;
        CGContext* context = job.PageContext();
        // The text engine counts pages from 0, hence p - 1.
        result = context ? WEPrintPageWithCGContext(SInt32(p - 1), context, pagination.session)
                         : OSErr(paramErr);
        if (result != noErr)
            break;
        result = job.EndPage();
    }
    // Runs after a failed page as well, so that each document begun is ended; the page's error
    // takes precedence over this one.
    const OSErr ended = job.EndDocument();
    return result != noErr ? result : ended;
}
