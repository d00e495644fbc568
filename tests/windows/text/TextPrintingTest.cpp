// Printing a note's text through a recording print job: the page rectangle, the page range,
// a cancelled dialog, and spelling's highlight kept out of the printout.

#include "../../text/TextSpaceFixture.h"
#include "windows/text/LarchTextSpace.h"
#include "toolbox/gfx/PDFPage.h"
#include "windows/text/TextPrinting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records what the printing asked of the job; a page context of its own takes the pages.
struct RecordingJob : TextPrinting::Job {
    bool accept = true;
    // The default range runs far past the end of the text, so a plain print covers every page and
    // relies on the printing to stop at the last real one.
    UInt32 first = 1, last = 9999;
    // Order is top, left, bottom, right: 792 high by 612 wide, the same sheet as the PDF page
    // below, whose constructor takes the width first.
    double paper[4] = {0, 0, 792, 612};
    int opened = 0, closed = 0, documents = 0, ended = 0;
    std::vector<std::vector<double>> pages;
    std::vector<bool> checkingWhilePrinting;
    FgvWTextView* pane = nullptr;
    std::unique_ptr<toolbox::PDFPage> pdf = std::make_unique<toolbox::PDFPage>(612, 792);

    OSErr Open() override {
        ++opened;
        return noErr;
    }
    void Close() override { ++closed; }
    // Cancelling is reported through accepted, with noErr as the result either way, so a cancelled
    // dialog is not a failed one.
    OSErr PrintDialog(bool& accepted) override {
        accepted = accept;
        // The dialog is the moment at which spelling is sampled, giving one entry per dialog
        // shown. Without a pane nothing is recorded.
        if (pane)
            checkingWhilePrinting.push_back(pane->CheckingSpelling());
        return noErr;
    }
    OSErr PaperRect(double out[4]) const override {
        std::copy(paper, paper + 4, out);
        return noErr;
    }
    OSErr FirstPage(UInt32& page) const override {
        page = first;
        return noErr;
    }
    OSErr LastPage(UInt32& page) const override {
        page = last;
        return noErr;
    }
    OSErr BeginDocument() override {
        ++documents;
        return noErr;
    }
    OSErr BeginPage(const double page[4]) override {
        // Copies the four edges, since the pointer is only known to be good during the call. The
        // size of pages is therefore the number of pages begun.
        pages.emplace_back(page, page + 4);
        return noErr;
    }
    CGContext* PageContext() override { return pdf->Context(); }
    OSErr EndPage() override { return noErr; }
    OSErr EndDocument() override {
        ++ended;
        return noErr;
    }
};

// Hands the window's printing a job the test keeps.
struct JobPrinting : TextPrinting {
    RecordingJob* job;
    explicit JobPrinting(RecordingJob* j) : job(j) {}
    // Drops the string and passes the recording job to the base class overload, so the real
    // printing code runs against it.
    void Print(WEReference text, const std::string&) override { TextPrinting::Print(text, *job); }
};

struct TextPrintingTest : testsupport::TextSpaceTest {
    RecordingJob job;
    LarchTextSpace* window = nullptr;
    long pageCount = 0;

    void SetUp() override {
        TextSpaceTest::SetUp();
        LarchTextSpace::Register();
        std::string text;
        for (int i = 0; i < 400; ++i)
            text += "Line " + std::to_string(i) + " of a note long enough for several pages.\r";
        window = LarchTextSpace::Create(&document, Note("Long", text), nullptr);
        job.pane = window->GetFgvWTextView();
        window->SetPrinting(std::make_unique<JobPrinting>(&job));
        // How many pages the text takes on the page rectangle.
        WEPrintOptions options{};
        // Must match what PageRectFor makes of the job's default paper: 792 - 72 = 720 and 612 -
        // 54 = 558. With another rectangle the text would break differently and pageCount would no
        // longer be the expected count.
        options.pageRect = LongRect{72, 54, 720, 558};
        WEPrintSession session = nullptr;
        ASSERT_EQ(WENewPrintSession(&options, window->GetFgvWTextView()->GetWEHandle(), &session),
                  noErr);
        pageCount = WECountPages(session);
        WEDisposePrintSession(session);
        // At least three pages are needed so that page 2 in the range test has pages on both sides
        // of it.
        ASSERT_GT(pageCount, 2);
    }
};

TEST(TextPrintingPage, InsetFromThePaper) {
    const double letter[4] = {0, 0, 792, 612};
    const Rect page = TextPrinting::PageRectFor(letter);
    EXPECT_EQ(page.top, 72);
    EXPECT_EQ(page.left, 54);
    EXPECT_EQ(page.bottom, 720);
    EXPECT_EQ(page.right, 558);
    // Edges are truncated before the margins apply.
    const double odd[4] = {-18.9, -18.2, 773.7, 593.9};
    const Rect inset = TextPrinting::PageRectFor(odd);
    EXPECT_EQ(inset.top, 72 - 18);
    EXPECT_EQ(inset.left, 54 - 18);
    EXPECT_EQ(inset.bottom, 773 - 72);
    EXPECT_EQ(inset.right, 593 - 54);
}

TEST_F(TextPrintingTest, PrintsEveryPageOnThePageRectangle) {
    window->Print();
    // Stops the test on a mismatch, because front() on an empty vector is undefined.
    ASSERT_EQ(long(job.pages.size()), pageCount);
    EXPECT_EQ(job.pages.front(), (std::vector<double>{72, 54, 720, 558}));
    EXPECT_EQ(job.documents, 1);
    EXPECT_EQ(job.ended, 1);
    EXPECT_EQ(job.opened, 1);
    EXPECT_EQ(job.closed, 1);
}

TEST_F(TextPrintingTest, RangesStopAtTheLastPage) {
    const struct {
        UInt32 first, last;
        long printed;
    } cases[] = {
        {2, 2, 1},
        {2, 9999, pageCount - 1},
        {UInt32(pageCount + 1), UInt32(pageCount + 5), 0},
    };
    for (const auto& c : cases) {
        // The same job serves all three cases, so pages left from one would be counted in the
        // next.
        job.pages.clear();
        job.first = c.first;
        job.last = c.last;
        window->Print();
        EXPECT_EQ(long(job.pages.size()), c.printed) << c.first << "-" << c.last;
    }
}

TEST_F(TextPrintingTest, ACancelledDialogPrintsNothingAndLeavesNothingOpen) {
    job.accept = false;
    window->Print();
    EXPECT_TRUE(job.pages.empty());
    EXPECT_EQ(job.documents, 0);
    // The job is opened before the dialog is answered, so cancelling must still close it, once.
    EXPECT_EQ(job.opened, 1);
    EXPECT_EQ(job.closed, 1);
}

TEST_F(TextPrintingTest, SpellingIsOffWhilePrintingAndComesBack) {
    window->GetFgvWTextView()->SetCheckAsYouType(true);
    window->Print();
    ASSERT_EQ(job.checkingWhilePrinting.size(), 1u);
    EXPECT_FALSE(job.checkingWhilePrinting[0]);
    EXPECT_TRUE(window->GetFgvWTextView()->CheckingSpelling());
    // The second run starts with checking off, which shows that printing restores the earlier
    // setting and does not simply switch checking on.
    window->GetFgvWTextView()->SetCheckAsYouType(false);
    window->Print();
    EXPECT_FALSE(window->GetFgvWTextView()->CheckingSpelling());
}

} // namespace
