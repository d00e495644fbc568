#pragma once
// Printing: a document's print settings, and the session that asks the user to print and
// works out the page format. Pages go to PDF, which has no device resolution of its own; the
// resolution at which it renders what it cannot keep as vectors is the printer's highest.

#include "toolbox/framework/MacTypes.h"

#include <string>

namespace toolbox {

// A document's page format: its resolution (0 until a session sets one), its scale, and the
// part of the paper that takes print, in points from the paper's top left, as the print
// dialog last chose it (US Letter with margins of a quarter inch until then).
struct PrintSpec {
    SInt16 resolution = 0; // dots per inch
    double scale = 100;    // per cent; 0 when none is given
    Rect page{18, 18, 774, 594};
};

class PrintSession {
public:
    // The resolution of a page whose format gives none.
    static constexpr SInt16 kScreenResolution = 72;
    static constexpr SInt16 kHighestResolution = 300;

    explicit PrintSession(PrintSpec& spec) : mSpec(spec) {}
    PrintSession(const PrintSession&) = delete;
    PrintSession& operator=(const PrintSession&) = delete;

    // Shows the print dialog; false when the user cancels.
    bool ShowPrintDialog(const std::string& document);
    SInt16 HighestResolution() const { return kHighestResolution; }
    void SetResolution(SInt16 dpi) { mSpec.resolution = dpi; }
    // Sends the document's pages, as PDF, where the dialog chose; false when that failed.
    bool SendPages(const std::string& document, const std::string& pdf);
    // Fills in what the format lacks; answers whether it was already whole.
    bool ValidatePageFormat();
    // The page in printer dots at the format's resolution (72 when it has none), its top
    // left at (0, 0).
    Rect GetPageRect() const;
    PrintSpec& GetSpec() const { return mSpec; }

private:
    PrintSpec& mSpec;
};

} // namespace toolbox
