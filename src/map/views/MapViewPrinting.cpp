// Printing a map: the window lends its map pane to a page-sized printout for one job, laid
// out at the printer's resolution, and takes it back with its selection, scale, text size and
// scroll place as they were, however the job ends.

#include "map/views/MapView.h"

#include "hypertext/SelectionPolicy.h"
#include "map/pane/MapPane.h"
#include "model/NodeVector.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LPlaceholder.h"
#include "toolbox/framework/LPrintout.h"
#include "views/MapPolicy.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

namespace {

constexpr ResIDT kPrintoutID = 1900;
constexpr PaneIDT kPlaceholderID = 100;
// The pane's coordinates are 16-bit.
constexpr long kWidestImage = 32767;
// Layouts tried while the map still does not fit at the factor chosen.
constexpr int kFittingPasses = 4;

// Runs `restore` when the scope ends, however it ends.
template <typename F> class StRestore {
public:
    explicit StRestore(F restore) : mRestore(std::move(restore)) {}
    ~StRestore() { mRestore(); }
    StRestore(const StRestore&) = delete;
    StRestore& operator=(const StRestore&) = delete;

private:
    F mRestore;
};

// Whole pages of the map, in dots, across or down.
long PagedExtent(long extent, long page) { return (extent + page - 1) / page * page; }

} // namespace

double MapView::PrintFactor(SInt16 dots, long extent, long page) {
    const double wanted = std::max<double>(dots, 72) / 72.0;
    if (extent <= 0 || page <= 0 || page > kWidestImage)
        return wanted;
    const double widest = double(kWidestImage / page * page) / double(extent);
    return std::max(1.0, std::min(wanted, widest));
}

void MapView::DoPrint() {
    toolbox::PrintSpec* spec = GetPrintSpec();
    SelectionPolicy* selection = GetHypertext() ? Selection() : nullptr;
    if (!spec || !mPane || !selection)
        return;
    // No selection highlight is printed.
    const NodeVector saved = selection->GetSelectedCells();
    selection->ClearSelection();
    SPoint32 scroll;
    mPane->LView::GetScrollPosition(scroll);
    SInt16 dots = HighestPrintResolution(*spec);
    if (dots <= 0)
        dots = toolbox::PrintSession::kScreenResolution;
    try {
        const StRestore afterwards([&] {
            mPageRect = SRect();
            selection->SetSelection(saved, false);
            FocusDraw();
            GetMapPolicy()->PrepareToDraw();
            mPane->Layout(false);
            mPane->ScrollPinnedImageTo(scroll.h, scroll.v, true);
        });
        PrintMap(*spec, dots);
    } catch (const LException& e) {
        warn("The map could not be printed. (" + std::to_string(e.GetErrorCode()) + ")");
    } catch (const std::bad_alloc&) {
        warn("The map could not be printed. (" + std::to_string(memFullErr) + ")");
    }
}

void MapView::PrintMap(toolbox::PrintSpec& spec, SInt16 dots) {
    MapPolicy* policy = GetMapPolicy();
    const double scale = mPane->GetScale();
    const int textSize = policy->GetTextSize();
    const bool wasPrinting = IsPrinting();
    const SInt16 wasResolution = PrintResolution();
    const StRestore printing([&] {
        policy->SetTextSize(textSize);
        SetPrinting(wasPrinting, wasResolution);
    });
    SetPrinting(true, dots);
    policy->SetTextSize(textSize);

    toolbox::PrintSession session(spec);
    const Rect page = session.GetPageRect();
    const SInt16 width = SInt16(page.right - page.left), height = SInt16(page.bottom - page.top);
    mPageRect = SRect(page);
    // Declared before the scale's guard, the printout goes after the scale ends: the pane is
    // laid out in its window again only once it is back there.
    std::unique_ptr<LPrintout> printout = LPrintout::CreatePrintout(kPrintoutID);
    auto* holder = ThrowIfNil_(dynamic_cast<LPlaceholder*>(printout->FindPaneByID(kPlaceholderID)));
    printout->SetPrintSpec(&spec);
    printout->ResizeFrameTo(width, height);
    printout->ResizeImageTo(width, height, false);
    printout->PlaceInSuperFrameAt(page.left, page.top);
    holder->InstallOccupant(mPane, LPlaceholder::kAlignFill);
    holder->ResizeFrameTo(width, height);
    holder->ResizeImageTo(width, height, false);
    holder->PlaceInSuperFrameAt(page.left, page.top);

    const bool scaling = dots > toolbox::PrintSession::kScreenResolution;
    bool scaled = false;
    const StRestore unscaled([&] {
        if (!scaled)
            return;
        mPane->TemporaryScale(scale);
        mPane->EndTemporaryScale();
    });
    mPane->FocusDraw();
    mPane->PrepareToDraw();
    if (scaling) {
        // The map's size at the standard scale, from its size now.
        const double standard = StandardScale();
        SDimension32 image;
        mPane->GetImageSize(image);
        const double toStandard = scale > 0 ? standard / scale : 1.0;
        double factor = std::min(PrintFactor(dots, std::lround(image.width * toStandard), width),
                                 PrintFactor(dots, std::lround(image.height * toStandard), height));
        for (int pass = 0; pass < kFittingPasses; ++pass) {
            scaled = true;
            mPane->TemporaryScale(factor * standard);
            mPane->FocusDraw();
            mPane->PrepareToDraw();
            mPane->Layout(true);
            // Margins and text do not grow quite with the scale: what still does not fit is
            // laid out again, smaller.
            mPane->GetImageSize(image);
            const double over = std::max(double(PagedExtent(image.width, width)) / kWidestImage,
                                         double(PagedExtent(image.height, height)) / kWidestImage);
            if (over <= 1.0 || factor <= 1.0)
                break;
            factor = std::max(1.0, factor / over * 0.98);
        }
    } else {
        mPane->Layout(true);
    }

    if (!printout->DoPrintJob(GetDescriptor()) && printout->LastError() != userCanceledErr)
        Throw_(printout->LastError());
}
