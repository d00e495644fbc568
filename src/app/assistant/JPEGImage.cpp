/*
 * Holds only a path: Set and Clear change it and ask for a redraw, and DrawSelf erases the pane
 * and decodes the file anew. No picture data outlives a drawing.
 */
#include "app/assistant/JPEGImage.h"

#include "foundation/SFile.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "toolbox/gfx/PictureImage.h"
#include "toolbox/gfx/QuickDraw.h"
#include "toolbox/sys/Memory.h"

#include <memory>
#include <type_traits>

JPEGImage::JPEGImage(PaneIDT paneID, Rect frame) : LPane(paneID, frame) {}

void JPEGImage::RegisterClass() {
    // The static's initializer runs once, so repeated calls register the class a single time.
    static const bool registered = [] {
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander*) {
                return std::make_unique<JPEGImage>(r.paneID, r.frame);
            });
        return true;
    }();
    (void)registered;
}

void JPEGImage::Set(SFile& file) {
    const std::string path = file.UnixPath();
    // Paths are compared, not contents, so setting the same path again does not ask for a redraw.
    if (path == mPath)
        return;
    mPath = path;
    Refresh();
}

void JPEGImage::Clear() {
    mPath.clear();
    Refresh();
}

void JPEGImage::DrawSelf() {
    Rect frame;
    CalcLocalFrameRect(frame);
    EraseRect(&frame);
    if (mPath.empty())
        return;
    // The picture fills the frame, its proportions not kept; what does not decode draws
    // nothing.
    const std::string picture =
        toolbox::PictureFromImageFile(SFile(FSSpec::FromPath(mPath)).Read());
    if (picture.empty())
        return;
    // The smart pointer's own pointer type is Handle, and DisposeHandle frees it on each way out,
    // after the drawing.
    std::unique_ptr<std::remove_pointer_t<Handle>, void (*)(Handle)> handle(
        NewHandleFrom(picture), DisposeHandle);
    DrawPicture(handle.get(), &frame);
}
