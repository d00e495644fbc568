/*
 * Collects a PDF document in a string while callers draw through a CGContext. Cairo sends its
 * output to Append, and Finish closes the surface and hands the string over. When the constructor
 * could make no context, NextPage does nothing and Finish returns an empty string.
 */
#include "toolbox/gfx/PDFPage.h"

#include "toolbox/gfx/CGContext.h"
#include "toolbox/gfx/Canvas.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace toolbox {
namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

// The string is on the heap because cairo keeps its address for as long as the surface writes.
PDFPage::PDFPage(int width, int height) : mData(std::make_unique<std::string>()) {
    if (width < 1 || height < 1)
        return;
    cairo_surface_t* surface =
        cairo_pdf_surface_create_for_stream(Append, mData.get(), width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return;
    }
    mContext = CGContext::Create(std::make_shared<Canvas>(surface, width, height), false);
}

// After an earlier Finish the context is null, so this call does nothing.
PDFPage::~PDFPage() { Finish(); }

void PDFPage::NextPage() {
    if (mContext)
        cairo_show_page(mContext->Cairo());
}

std::string PDFPage::Finish() {
    if (!mContext)
        return {};
    // The canvas, and with it the surface, goes with the context; finishing writes the rest.
    cairo_surface_t* surface = mContext->GetCanvas().Surface();
    // This extra reference keeps the surface alive past the context's release, so that it can be
    // finished and its status read.
    cairo_surface_reference(surface);
    CGContextRelease(mContext);
    mContext = nullptr;
    cairo_surface_finish(surface);
    mFailed = cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return mFailed ? std::string() : std::move(*mData);
}

} // namespace toolbox
