/*
 * Renders pages into a PDF held in a string and hands it to the print session or a file.
 * DoPrintJob calls RenderPDF, which draws the panes panel by panel into the printout's own port,
 * or copies the printed window's canvas when there are no panes; Deliver then sends the bytes. An
 * empty string means failure throughout, and DoPrintJob and Deliver put the reason in mError.
 */
#include "toolbox/framework/LPrintout.h"

#include "toolbox/display/Display.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/SafeSave.h"

#include <cairo-pdf.h>
#include <cairo.h>

namespace {

// Cairo delivers the document in pieces through this callback; the closure is the string that
// collects them.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A PDF document written into a string, page by page.
class PDFPages {
public:
    PDFPages(double width, double height)
        : mSurface(cairo_pdf_surface_create_for_stream(Append, &mBytes, width, height)),
          mCairo(cairo_create(mSurface)) {}
    ~PDFPages() {
        cairo_destroy(mCairo);
        cairo_surface_destroy(mSurface);
    }
    // A copy would destroy the same cairo objects twice, and the stream would still write to the
    // first object's string.
    PDFPages(const PDFPages&) = delete;
    PDFPages& operator=(const PDFPages&) = delete;

    // One page showing the pixels shrunk by the factor.
    void AddPage(cairo_surface_t* pixels, double factor) {
        // Without the save and restore the scale would compound: a factor of 0.5 would become 0.25
        // on the second page.
        cairo_save(mCairo);
        cairo_scale(mCairo, factor, factor);
        cairo_set_source_surface(mCairo, pixels, 0, 0);
        cairo_paint(mCairo);
        cairo_restore(mCairo);
        cairo_show_page(mCairo);
    }
    std::string Finish() {
        // Finishing makes cairo write the rest of the document, so the bytes are complete only
        // after it. The status also reports errors from earlier pages.
        cairo_surface_finish(mSurface);
        return cairo_surface_status(mSurface) == CAIRO_STATUS_SUCCESS ? std::move(mBytes)
                                                                      : std::string();
    }

private:
    // Has to be declared before mSurface: members are initialized in this order, and the surface
    // is given the string's address.
    std::string mBytes;
    cairo_surface_t* mSurface;
    cairo_t* mCairo;
};

// Draws the visible panes below the view that have the panel, each view before its panes.
void PrintPanesIn(LView& view, UInt32 horizontal, UInt32 vertical) {
    for (const auto& pane : view.GetSubPanes()) {
        // A pane that is hidden or lacks the panel takes its whole subtree with it. ScrollToPanel
        // is more than a test: it also brings the panel into the frame for PrintPanel.
        if (!pane->IsShown() || !pane->ScrollToPanel(horizontal, vertical))
            continue;
        pane->PrintPanel(horizontal, vertical);
        if (auto* sub = dynamic_cast<LView*>(pane.get()))
            PrintPanesIn(*sub, horizontal, vertical);
    }
}

} // namespace

std::unique_ptr<LPrintout> LPrintout::CreatePrintout(ResIDT id) {
    auto printout = std::make_unique<LPrintout>(id);
    const toolbox::WindowResource* resource = toolbox::ResourceStore::Get().FindWindow(id);
    if (resource == nullptr || resource->classID != class_ID)
        return printout;
    const Rect b = resource->bounds;
    printout->ResizeFrameTo(SInt16(b.right - b.left), SInt16(b.bottom - b.top));
    LWindow::BuildPanes(*printout, resource->panes, nullptr);
    // A second pass, so that FinishCreate can rely on the other panes being built.
    printout->ForEachPane([](LPane& pane) { pane.FinishCreate(); });
    return printout;
}

LPrintout::LPrintout(ResIDT id) : mID(id) {}

LPrintout::~LPrintout() {
    // The panes go first, so that a lent pane is back in its window before the port goes.
    while (!GetSubPanes().empty())
        RemoveSubPane(GetSubPanes().back().get());
    // The port is freed with this object, so it must not stay the current one.
    if (mPort && GetQDPort() == mPort.get())
        SetPort(nullptr);
}

GrafPort* LPrintout::OwnPort() const {
    const Rect frame = GetFrame();
    return KeepPortSized(mPort, frame.right - frame.left, frame.bottom - frame.top);
}

void LPrintout::CountPanels(UInt32& horizontal, UInt32& vertical) {
    horizontal = 1;
    vertical = 1;
    // The two maxima are taken separately: one pane of 3 by 1 panels and another of 1 by 4 give 3
    // by 4, which makes 12 pages.
    ForEachPane([&](LPane& pane) {
        UInt32 across = 1, down = 1;
        pane.CountPanels(across, down);
        horizontal = std::max(horizontal, across);
        vertical = std::max(vertical, down);
    });
}

std::string LPrintout::RenderPDF(const toolbox::PrintSpec& spec) {
    mPages = 0;
    if (!GetSubPanes().empty())
        return RenderPanels(spec);
    return RenderWindow(spec);
}

std::string LPrintout::RenderPanels(const toolbox::PrintSpec& spec) {
    const Rect frame = GetFrame();
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    if (width < 1 || height < 1)
        return std::string();
    // The port is in printer dots; the page in points.
    const double dots = spec.resolution > 0 ? spec.resolution : 72.0;
    // At a resolution of 300 the factor is 0.24, so a frame 2550 dots wide makes a page 612 points
    // wide.
    const double factor = 72.0 / dots;
    UInt32 across = 1, down = 1;
    CountPanels(across, down);
    PDFPages pdf(width * factor, height * factor);
    // Rows are the outer loop: with 2 across and 2 down, the pages are (1,1), (2,1), (1,2) and
    // (2,2) as h, v.
    for (UInt32 v = 1; v <= down; ++v) {
        for (UInt32 h = 1; h <= across; ++h) {
            GrafPort* port = OwnPort();
            // Held here: the page's drawing may make the printout a new port.
            const auto canvas = port->SharedCanvas();
            // The canvas is reused, so the page before would show through without this.
            canvas->Clear({255, 255, 255, 255});
            // Each page starts from a port of its own: nothing a page set stays for the next.
            if (GetQDPort() == port)
                SetPort(nullptr);
            // The assignment frees the old port, which is why it was first dropped as the current
            // one. The new port draws on the same canvas.
            mPort = std::make_unique<GrafPort>(canvas);
            StGrafPortSaver saver(mPort.get());
            PrintPanesIn(*this, h, v);
            // Completes pending drawing before the surface serves as the source for the PDF page.
            cairo_surface_flush(canvas->Surface());
            pdf.AddPage(canvas->Surface(), factor);
            ++mPages;
        }
    }
    std::string bytes = pdf.Finish();
    // Pages that were drawn but not written do not count.
    if (bytes.empty())
        mPages = 0;
    return bytes;
}

std::string LPrintout::RenderWindow(const toolbox::PrintSpec& spec) {
    if (mWindow == nullptr)
        return std::string();
    // Brings the canvas up to date, since the page is copied from its pixels.
    mWindow->Draw();
    GrafPort* port = mWindow->GetMacPort();
    toolbox::Canvas* canvas = port ? port->GetCanvas() : nullptr;
    if (canvas == nullptr)
        return std::string();
    // The scale is a percentage: 50 turns a canvas 800 wide into a page 400 points wide. Zero or
    // less prints at full size.
    const double scale = spec.scale > 0 ? spec.scale / 100.0 : 1.0;
    PDFPages pdf(canvas->Width() * scale, canvas->Height() * scale);
    pdf.AddPage(canvas->Surface(), scale);
    std::string bytes = pdf.Finish();
    mPages = bytes.empty() ? 0 : 1;
    return bytes;
}

bool LPrintout::DoPrintJob(toolbox::PrintSpec& spec, const std::string& documentName) {
    mError = noErr;
    toolbox::PrintSession session(spec);
    if (!session.ShowPrintDialog(documentName)) {
        mError = userCanceledErr;
        return false;
    }
    session.SetResolution(session.HighestResolution());
    // The printout keeps this pointer after the job, so the caller's spec must outlive any later
    // use of it.
    SetPrintSpec(&spec);
    return DoPrintJob(documentName);
}

bool LPrintout::DoPrintJob(const std::string& documentName) {
    mError = noErr;
    if (mSpec == nullptr) {
        mError = paramErr;
        return false;
    }
    const std::string bytes = RenderPDF(*mSpec);
    // This covers both a failed PDF and nothing to print, such as an empty printout without a
    // window.
    if (bytes.empty()) {
        mError = ioErr;
        return false;
    }
    return Deliver(documentName, bytes);
}

bool LPrintout::Deliver(const std::string& documentName, const std::string& bytes) {
    // The pages go where the print dialog chose; a display that cannot print saves them as
    // a PDF file the user names.
    toolbox::PrintSession session(*mSpec);
    if (session.SendPages(documentName, bytes))
        return true;
    toolbox::FileRequest request;
    request.kind = toolbox::FileRequest::Kind::SaveFile;
    request.proposedName = documentName + ".pdf";
    request.fileType = FourCC("PDF ");
    const auto path = toolbox::Display::Get().AskFile(request);
    // No answer and an empty path both count as cancelling.
    if (!path || path->empty()) {
        mError = userCanceledErr;
        return false;
    }
    mError = toolbox::SafeSave::Save(*path, bytes);
    return mError == noErr;
}
