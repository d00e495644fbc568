#pragma once
// A print job: the pages show a window's contents, and go into a PDF file the user names.

#include "toolbox/display/PrintSession.h"
#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>

class LWindow;

class LPrintout {
public:
    // The printout of that layout.
    static std::unique_ptr<LPrintout> CreatePrintout(ResIDT id);
    explicit LPrintout(ResIDT id) : mID(id) {}
    LPrintout(const LPrintout&) = delete;
    LPrintout& operator=(const LPrintout&) = delete;
    virtual ~LPrintout() = default;

    ResIDT GetID() const { return mID; }
    // The window whose contents the page shows; not owned.
    void SetPrintedWindow(LWindow* window) { mWindow = window; }
    // The print dialog, then the file chooser; the page is then written into the file. False
    // when the user cancelled or the file could not be written (LastError tells which).
    bool DoPrintJob(toolbox::PrintSpec& spec, const std::string& documentName);
    OSErr LastError() const { return mError; }
    // One page of the window's contents as PDF; empty when there is nothing to print.
    std::string RenderPDF(const toolbox::PrintSpec& spec) const;

private:
    ResIDT mID;
    LWindow* mWindow = nullptr;
    OSErr mError = noErr;
};
