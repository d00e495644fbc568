#include "toolbox/framework/LPrintout.h"

#include "toolbox/display/Display.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/SafeSave.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace {

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

std::unique_ptr<LPrintout> LPrintout::CreatePrintout(ResIDT id) {
    return std::make_unique<LPrintout>(id);
}

std::string LPrintout::RenderPDF(const toolbox::PrintSpec& spec) const {
    if (mWindow == nullptr)
        return std::string();
    mWindow->Draw();
    GrafPort* port = mWindow->GetMacPort();
    toolbox::Canvas* canvas = port ? port->GetCanvas() : nullptr;
    if (canvas == nullptr)
        return std::string();
    const double scale = spec.scale > 0 ? spec.scale / 100.0 : 1.0;
    std::string bytes;
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(
        Append, &bytes, canvas->Width() * scale, canvas->Height() * scale);
    cairo_t* cr = cairo_create(pdf);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, canvas->Surface(), 0, 0);
    cairo_paint(cr);
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_finish(pdf);
    const bool ok = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    return ok ? bytes : std::string();
}

bool LPrintout::DoPrintJob(toolbox::PrintSpec& spec, const std::string& documentName) {
    mError = noErr;
    toolbox::PrintSession session(spec);
    if (!session.ShowPrintDialog(documentName)) {
        mError = userCanceledErr;
        return false;
    }
    session.SetResolution(session.HighestResolution());
    const std::string bytes = RenderPDF(spec);
    if (bytes.empty()) {
        mError = ioErr;
        return false;
    }
    // The pages go where the print dialog chose; a display that cannot print saves them as
    // a PDF file the user names.
    if (session.SendPages(documentName, bytes))
        return true;
    toolbox::FileRequest request;
    request.kind = toolbox::FileRequest::Kind::SaveFile;
    request.proposedName = documentName + ".pdf";
    request.fileType = FourCC("PDF ");
    const auto path = toolbox::Display::Get().AskFile(request);
    if (!path || path->empty()) {
        mError = userCanceledErr;
        return false;
    }
    mError = toolbox::SafeSave::Save(*path, bytes);
    return mError == noErr;
}
