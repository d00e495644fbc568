#pragma once
// A print job: a page-sized view whose panes are drawn once for each page, built from a
// printout resource, or, without one, the contents of a window on one page. The pages go
// where the print dialog chose, or into a PDF file the user names.
//
// The printout has a port of its own, the size of its frame in printer dots: panes in it
// (a pane lent to its placeholder among them) draw into that port. A pane that shows more
// than its frame is cut into panels of the frame (CountPanels, ScrollToPanel), and the
// printout prints as many pages as its panes have panels, across then down.

#include "toolbox/display/PrintSession.h"
#include "toolbox/framework/LView.h"

#include <memory>
#include <string>

class GrafPort;
class LWindow;

class LPrintout : public LView {
public:
    static constexpr ClassIDT class_ID = FourCC("prnt");

    // The printout of the printout resource, its panes built and finished as a window's are;
    // with no such resource an empty printout, which prints the window it is given.
    static std::unique_ptr<LPrintout> CreatePrintout(ResIDT id);
    explicit LPrintout(ResIDT id);
    ~LPrintout() override;

    ResIDT GetID() const { return mID; }
    // The page format the job prints with; not owned.
    void SetPrintSpec(toolbox::PrintSpec* spec) { mSpec = spec; }
    toolbox::PrintSpec* GetPrintSpec() const { return mSpec; }
    // The window whose contents an empty printout prints; not owned.
    void SetPrintedWindow(LWindow* window) { mWindow = window; }

    // Prints with the print settings given to the printout, after the print dialog was
    // confirmed. False when the pages could not be made or sent (LastError tells which):
    // paramErr without print settings, ioErr when no page could be made, userCanceledErr when
    // the user declined to name a file.
    bool DoPrintJob(const std::string& documentName);
    // The print dialog first, over those settings; userCanceledErr when the user cancels it.
    bool DoPrintJob(toolbox::PrintSpec& spec, const std::string& documentName);
    OSErr LastError() const { return mError; }
    // The pages as PDF; empty when there is nothing to print or writing failed.
    std::string RenderPDF(const toolbox::PrintSpec& spec);
    // The pages the last RenderPDF made.
    UInt32 PageCount() const { return mPages; }

    bool HoldsPort() const override { return true; }
    GrafPort* OwnPort() const override;
    // The panels of the printout are those of the pane that has the most.
    void CountPanels(UInt32& horizontal, UInt32& vertical) override;

private:
    // Each panel of the panes, drawn into the port and put on a page of its own.
    std::string RenderPanels(const toolbox::PrintSpec& spec);
    // The printed window's contents on one page.
    std::string RenderWindow(const toolbox::PrintSpec& spec);
    // Sends the pages where the dialog chose, else into a file the user names.
    bool Deliver(const std::string& documentName, const std::string& bytes);

    ResIDT mID;
    toolbox::PrintSpec* mSpec = nullptr; // not owned
    LWindow* mWindow = nullptr;          // not owned
    mutable std::unique_ptr<GrafPort> mPort;
    OSErr mError = noErr;
    UInt32 mPages = 0;
};
