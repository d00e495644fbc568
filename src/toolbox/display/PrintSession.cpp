/*
 * Fills in the caller's PrintSpec from the current display's print dialog and hands the finished
 * PDF to the current display.
 */
#include "toolbox/display/PrintSession.h"

#include "toolbox/display/Display.h"

#include <algorithm>
#include <cmath>

namespace toolbox {

bool PrintSession::ShowPrintDialog(const std::string& document) {
    ValidatePageFormat();
    Display& display = Display::Get();
    if (!display.AskPrint({document, mSpec.resolution, mSpec.scale}))
        return false;
    Rect page;
    // A missing or empty page leaves the earlier one standing, and the dialog still counts as
    // confirmed.
    if (display.ChosenPage(page) && page.right > page.left && page.bottom > page.top)
        mSpec.page = page;
    return true;
}

bool PrintSession::SendPages(const std::string& document, const std::string& pdf) {
    return Display::Get().PrintPages(document, pdf);
}

bool PrintSession::ValidatePageFormat() {
    if (mSpec.resolution > 0)
        return true;
    mSpec.resolution = kScreenResolution;
    return false;
}

// The default page is 756 points high and 576 wide, so at 300 dots per inch it gives 3150 by 2400.
// Fractions are cut off, and the clamp keeps each side within an SInt16.
Rect PrintSession::GetPageRect() const {
    const double dots = mSpec.resolution > 0 ? mSpec.resolution : kScreenResolution;
    const auto inDots = [dots](long points) {
        return SInt16(std::clamp<double>(std::floor(points * dots / 72.0), 0, 32767));
    };
    return Rect{0, 0, inDots(long(mSpec.page.bottom) - mSpec.page.top),
                inDots(long(mSpec.page.right) - mSpec.page.left)};
}

} // namespace toolbox
