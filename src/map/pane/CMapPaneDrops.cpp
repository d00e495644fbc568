// What the application's map pane does with pasted pictures and drops.

#include "exchange/FileImport.h"
#include "exchange/NetNewsWireReader.h"
#include "hypertext/Larch.h"
#include "map/pane/CMapPane.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutPolicy.h"
#include "model/Adornment.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/UScrap.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Memory.h"
#include "views/Drag.h"
#include "views/DragFlavors.h"

#include <cmath>

// Gives null when there is no container or the picture's frame can't be read. Nothing has been
// created by then, so a caller can simply give up.
Node* CMapPane::MakePictureAdornment(Handle picture, double x, double y) {
    Node* container = GetParent();
    Rect frame;
    if (!container || !GetPictureFrame(picture, &frame))
        return nullptr;
    Adornment* adornment = Adornment::Create(container, container->YoungestSon(), x, y, true);
    adornment->ForPicture(picture);
    adornment->Set("Color", "transparent");
    double scale = GetScale();
    // Written as a negation so that NaN fails it too; the division below needs a positive, finite
    // scale.
    if (!(scale > 0.0) || !std::isfinite(scale))
        scale = DrawingPolicy::kStandardScale;
    // Rounds down and adds one, so the adornment is wider than the picture: at scale 30, 100
    // pixels give 4 units, and exactly 90 give 4 as well.
    adornment->SetDouble("Width", std::floor((frame.right - frame.left) / scale) + 1);
    adornment->SetDouble("Height", std::floor((frame.bottom - frame.top) / scale) + 1);
    return adornment;
}

void CMapPane::PastePictureToMap(const SPoint& point) {
    // With no handle this call only asks for the size; the data is fetched below, once there is a
    // place to put it.
    const SInt32 size = UScrap::GetData(kPictureFlavor, nullptr);
    if (size <= 0 || !GetParent() || !GetLayoutPolicy())
        return;
    StHandleBlock picture(NewHandle(0));
    UScrap::GetData(kPictureFlavor, picture.Get());
    double x = 0.0, y = 0.0;
    // Besides permitting the place, this turns the point into the map position used for the
    // adornment.
    if (!CanCreateHere(point, x, y))
        return;
    MakePictureAdornment(picture.Get(), x, y);
}

bool CMapPane::Accept(PictureDrag* drag, DragAttributes, const Rect& bounds) {
    if (!GetParent())
        return false;
    const DropTarget target = FindDropTarget(drag, nullptr);
    // Only the background takes a picture; over a note the drop is refused.
    if (target.node)
        return false;
    StHandleBlock picture(drag->GetPicture());
    if (!picture.Get())
        return false;
    // The position is provisional: DoDrop below puts the adornment where the drop landed.
    Node* adornment = MakePictureAdornment(picture.Get(), 0, 0);
    if (!adornment)
        return false;
    const SRect r = LocalBounds(bounds);
    DoDrop(adornment, target, r.Center(), r, false, false, NodeVector());
    return true;
}

namespace {

OSType NewsFlavor(const Drag* drag) {
    // A drag that offers both flavours is read as a source. The flavour chosen here also tells the
    // reader later how to take the data.
    return drag->HasFlavor(kNewsSourceFlavor) ? kNewsSourceFlavor : kNewsItemFlavor;
}

} // namespace

bool CMapPane::IsAcceptable(SyndicationDrag* drag) {
    // The document must be a Larch, since the news reader that fills the new note comes from it.
    return dynamic_cast<Larch*>(GetHypertext()) != nullptr && CanCreateNodeFrom(drag);
}

bool CMapPane::Accept(SyndicationDrag* drag, DragAttributes attributes, const Rect& bounds) {
    const OSType flavor = NewsFlavor(drag);
    const long size = drag->GetSize(flavor);
    if (size <= 0)
        return false;
    std::string data(std::size_t(size), '\0');
    // A short read counts as failure, and the drop is refused before a note is made.
    if (drag->GetData(flavor, data.data(), size) != size)
        return false;
    auto* larch = dynamic_cast<Larch*>(GetHypertext());
    if (!larch)
        return false;
    // The new note is recognised by the selection: DoReceiveText is expected to leave it selected,
    // so an unchanged selection means there is no note to fill.
    const Node* before = GetSelectedCell();
    DoReceiveText(std::string(), std::string(), drag, attributes, bounds);
    Node* made = GetSelectedCell();
    // A text that is no property list leaves the new note as it was made.
    if (made && made != before)
        if (std::unique_ptr<NetNewsWireReader> reader = larch->NewsReaderFor(data))
            reader->SetNode(flavor, made);
    return true;
}

bool CMapPane::Accept(NativeDrag* drag, DragAttributes attributes, const Rect& bounds) {
    NodeVector others;
    bool taken = false;
    Node* dragged = DroppedNote(drag, attributes, bounds, others, taken);
    // Without a note to place, the flag tells whether the drop was dealt with all the same.
    if (!dragged)
        return taken;
    const bool option = drag->OptionKey();
    // The command key counts only together with option.
    const bool command = option && drag->CommandKey();
    DropTarget target = FindDropTarget(drag, dragged);
    // A note can't land on itself, so a drop over its own old place is taken as one on the
    // background.
    if (target.node == dragged)
        target = DropTarget(nullptr, GetDrawingPolicy() ? GetDrawingPolicy()->BackgroundPart() : 0);
    // Every dragged note goes together.
    const SRect r = LocalBounds(bounds);
    DoDrop(dragged, target, r.TopLeft(), r, option, command, others);
    return true;
}

bool CMapPane::ImportWebBrindlew(SFile& file, Node* note) { return FileImport::Under(file, note); }
