#pragma once
// A one-page PDF document drawn in memory through a drawing context of the page's size,
// whose user space has its origin at the bottom left, as every context's has.

#include <memory>
#include <string>

class CGContext;

namespace toolbox {

class PDFPage {
public:
    // A page of that size in points; no context when the size is empty or the page cannot
    // be made.
    PDFPage(int width, int height);
    ~PDFPage();
    PDFPage(const PDFPage&) = delete;
    PDFPage& operator=(const PDFPage&) = delete;

    CGContext* Context() const { return mContext; }
    // Ends the page and starts another of the same size, drawn through the same context.
    void NextPage();
    // Ends the document and answers its bytes; the context is gone from then on. Empty
    // when there was no page or writing it failed.
    std::string Finish();

private:
    CGContext* mContext = nullptr;
    std::unique_ptr<std::string> mData;
    bool mFailed = false;
};

} // namespace toolbox
