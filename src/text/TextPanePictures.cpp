/*
 * Loads stored pictures into the text display and answers where they are. InstallPicturesFor goes
 * through the content in index order, reads each frame, tells movies from pictures by its top, and
 * inserts the item at its stored position at the current scale. The lookups read the note's
 * content directly and change nothing.
 */
#include "text/TextPanePictures.h"

#include "model/Content.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "platform/SPoint.h"
#include "platform/SRect.h"
#include "text/TextDisplay.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/sys/Memory.h"
#include "views/TextPolicy.h"

#include <algorithm>

double TextPanePictures::ScaleFactor() const {
    // A missing display gives a missing policy, so the scale is 1 and the display is not touched.
    const TextPolicy* policy = mDisplay != nullptr ? mDisplay->GetTextPolicy() : nullptr;
    return policy != nullptr && policy->MagnifyPictures() ? mDisplay->ScaleFactor() : 1.0;
}

SRect TextPanePictures::GetPictureFrame(const Node* note, int i) const {
    const Content* content = note != nullptr ? note->GetContent() : nullptr;
    return content != nullptr ? content->GetPictureFrame(i) : SRect();
}

long TextPanePictures::IndexOfPictureAt(long offset) const {
    const Node* note = mDisplay != nullptr ? mDisplay->Viewing() : nullptr;
    const Content* content = note != nullptr ? note->GetContent() : nullptr;
    // A negative offset must be refused before the cast below, which would make it a huge
    // position.
    if (content == nullptr || content->CountPictures() == 0 || offset < 0)
        return -1;
    return content->IndexOfPictureAt((unsigned long)offset);
}

bool TextPanePictures::IsMovie(Handle, const SRect& frame) const { return frame.Top() != 0; }

void TextPanePictures::AddMovie(Handle movie, short number) {
    if (mDisplay != nullptr)
        mDisplay->AddMovie(movie, number);
}

long TextPanePictures::InstallPicturesFor(const Node* note) {
    const Content* content = note != nullptr ? note->GetContent() : nullptr;
    if (content == nullptr || mDisplay == nullptr)
        return 0;
    const int count = content->CountPictures();
    const double scale = ScaleFactor();
    long widest = 0;
    for (int i = 0; i < count; ++i) {
        Handle picture = content->GetPicture(i);
        if (picture == nullptr)
            continue;
        SRect frame = GetPictureFrame(note, i);
        const long offset = content->GetPicturePosition(i);
        short number = 0;
        const bool movie = IsMovie(picture, frame);
        if (movie) {
            // The number is taken before the top is cleared; left in place, it would be subtracted
            // from the height below.
            number = short(frame.Top());
            frame.SetTop(0);
        } else if (GetHandleSize(picture) >= 10) {
            // The picture's own bounds, after its two-byte size, moved left by the frame's.
            Rect own = toolbox::GetRectBE(*picture + 2);
            // With a frame whose left is 20, bounds from 20 to 120 become 0 to 100. The ten bytes
            // asked for above are the two-byte size and the eight-byte rectangle changed here.
            own.left = SInt16(own.left - frame.Left());
            own.right = SInt16(own.right - frame.Left());
            toolbox::PutRectBE(*picture + 2, own);
        }
        // The fraction is cut off: a width of 101 at scale 1.5 is shown as 151.
        const long width = long(scale * (frame.Right() - frame.Left()));
        const long height = long(scale * (frame.Bottom() - frame.Top()));
        widest = std::max(widest, width);
        // The empty selection sets the place at which the display inserts next.
        mDisplay->Select(TextSpan(offset, 0));
        if (movie)
            AddMovie(picture, number);
        else
            mDisplay->AddPicture(picture, SPoint(int(width), int(height)));
        // The handle got from the content is released here on both paths, after the display has
        // been given it.
        DisposeHandle(picture);
    }
    return widest;
}
