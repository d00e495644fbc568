/*
 * Packages a set of notes as one drag item with several flavours and gives it an image or an
 * outline. The constructor turns local coordinates into global ones, DoDrag makes the token and
 * runs the base class's drag, and AddFlavors and MakeDragRegion supply the contents and the look.
 * The flavours are built from the leading note and mOthers, which are kept apart so that the
 * leading note is not counted or written twice.
 */
#include "map/pane/NodeDragTask.h"

#include "document/LarchWriter.h"
#include "foundation/LineBreaks.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "model/Content.h"
#include "model/Node.h"
#include "platform/Offscreen.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LGWorld.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/gfx/Region.h"
#include "toolbox/sys/Memory.h"
#include "views/DragFlavors.h"

#include <algorithm>
#include <sstream>

namespace {

// Notes narrower than this drag with the darker image.
constexpr int kNarrowImage = 32;

// A Point holds its vertical coordinate first, hence y before x. LocalToGlobal works from the
// current port, so the task must be constructed while the port of the press is still current.
Point ToGlobal(const SPoint& p) {
    Point q{SInt16(p.y), SInt16(p.x)};
    LocalToGlobal(&q);
    return q;
}

} // namespace

NodeDragTask::NodeDragTask(const EventRecord& event, Node* note, const SRect& noteRect,
                           const SPoint& pressPoint, Offscreen* image, const NodeVector& notes)
    : LDragTask(event), mNoteRect(noteRect), mNote(note), mPress(ToGlobal(pressPoint)),
      mImage(image) {
    // The notes passed in may include the leading note; dropping it here lets AllDragged append it
    // exactly once.
    for (int i = 0; i < notes.size(); ++i)
        if (notes[i] && notes[i] != note)
            mOthers.Add(notes[i]);
    const Point topLeft = ToGlobal(noteRect.TopLeft());
    const Point botRight = ToGlobal(noteRect.BotRight());
    mGlobalRect = Rect{topLeft.v, topLeft.h, botRight.v, botRight.h};
}

NodeDragTask::~NodeDragTask() { mOthers.clear(); }

NodeVector NodeDragTask::AllDragged() const {
    NodeVector all = mOthers;
    if (mNote)
        all.Add(mNote);
    return all;
}

bool NodeDragTask::DoDrag() {
    // The flavour methods use mNote without a test of their own, so a missing note has to stop the
    // drag here.
    ThrowIfNil_(mNote);
    // The notes are found through the token only while the drag runs.
    const StLiveDragSource<NodeDragSource> live(*this);
    // The token must be filled before the base class's drag runs, because AddFlavors hands out its
    // bytes.
    mToken = live.Bytes();
    const bool taken = LDragTask::DoDrag();
    mToken.clear();
    return taken;
}

void NodeDragTask::AddFlavors(toolbox::DragReference&) {
    AddFlavor(kItem, kNodeDragFlavor, mToken.data(), SInt32(mToken.size()), flavorSenderOnly);

    long count = mNote->Descendants();
    // Counting stops once the limit is reached, so a huge selection is not walked to its end just
    // to learn that it gets no clipping.
    for (int i = 0; i < mOthers.size() && count < kMostClippedNotes; ++i)
        count += 1 + mOthers[i]->Descendants();
    if (count < kMostClippedNotes) {
        std::ostringstream clipping;
        LarchWriter(mNote->GetHypertext()).ToClip(clipping, AllDragged());
        const std::string xml = clipping.str();
        AddFlavor(kItem, kXMLDragFlavor, xml.data(), SInt32(xml.size()), 0);
    }

    AddTextFlavor(GetDragReference());

    const std::string name = ClippingName(mFilePrefix + mNote->Name());
    AddFlavor(kItem, kClippingNameFlavor, name.data(), SInt32(name.size()), flavorNotSaved);
}

// Several notes go out as their names, one a line in outline order; a single note goes out as its
// own text.
void NodeDragTask::AddTextFlavor(toolbox::DragReference& drag) {
    if (mOthers.empty()) {
        AddSimpleTextFlavor(drag);
        return;
    }
    const NodeVector ordered = LarchWriter::InOutlineOrder(AllDragged());
    std::string names;
    for (int i = 0; i < ordered.size(); ++i)
        names += ordered[i]->Name() + "\n";
    AddTexts(names);
}

void NodeDragTask::AddTexts(const std::string& utf8) {
    // UTF-8 first, whole, with the line breaks of this platform's programs; then the
    // platform's Mac Roman, which lacks most characters, for readers of that alone.
    const std::string whole = LineBreaks::ToLineFeeds(utf8);
    AddFlavor(kItem, kUTF8Flavor, whole.data(), SInt32(whole.size()), 0);
    const std::string text = UnicodeString::MacRomanFromUTF8(utf8);
    AddFlavor(kItem, kTextFlavor, text.data(), SInt32(text.size()), 0);
}

// A note without text gives its name instead and no style flavour, since there is no text for
// styles to apply to.
void NodeDragTask::AddSimpleTextFlavor(toolbox::DragReference&) {
    if (!mNote)
        Throw_(err_AssertFailed);
    const std::string own = mNote->GetText();
    if (own.empty()) {
        AddTexts(mNote->Name());
        return;
    }
    AddTexts(own);
    const Content* content = mNote->GetContent();
    StHandleBlock styles(content ? content->MakeStyleHandle(RGBColor{0, 0, 0}, 1.0) : nullptr);
    if (styles.Get() && GetHandleSize(styles.Get()) > 0)
        AddFlavor(kItem, kStyleFlavor, *styles.Get(), SInt32(GetHandleSize(styles.Get())), 0);
}

// A missing image, world, port or canvas, or a refused SetDragImage, leads to the outline instead.
// With an image, a note 31 wide gets the darker level and one 32 wide the dark level.
void NodeDragTask::MakeDragRegion(toolbox::DragReference& drag, toolbox::Region& region) {
    LGWorld* world = mImage ? mImage->GetMac() : nullptr;
    GrafPort* port = world ? world->GetMacGWorld() : nullptr;
    toolbox::Canvas* canvas = port ? port->GetCanvas() : nullptr;
    const DragImageTranslucency level =
        mNoteRect.Width() < kNarrowImage ? kDragDarkerTranslucency : kDragDarkTranslucency;
    if (canvas && SetDragImage(canvas->Surface(), Point{0, 0}, level)) {
        SetItemBounds(kItem, mGlobalRect);
    } else {
        Rect outline = mGlobalRect;
        // A negative inset grows the rectangle: a note from 10 to 50 across is outlined from 9 to
        // 51.
        InsetRect(&outline, -1, -1);
        SetItemBounds(kItem, outline);
    }
    LDragTask::MakeDragRegion(drag, region);
}
