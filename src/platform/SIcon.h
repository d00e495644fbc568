#pragma once
// An icon read from an icon file (an icon family, or a PNG file) and held as a suite of its
// sizes, for menus and buttons to show and to draw into a rectangle.

#include "foundation/SFile.h"
#include "toolbox/framework/MacTypes.h"

#include <memory>

class SRect;

namespace toolbox {
class IconSuite;
}

class SIcon {
public:
    // Icon transforms.
    static constexpr int kTransformNone = 0;
    static constexpr int kTransformDisabled = 1;
    static constexpr int kTransformSelected = 0x4000;

    // Icon files above this size are refused unread.
    static constexpr SInt64 kLargestFile = 16 << 20;

    explicit SIcon(const SFile& file);
    SIcon(const SIcon&) = delete;
    SIcon& operator=(const SIcon&) = delete;
    virtual ~SIcon();

    // Draws the image that fits the rectangle's smaller side best, scaled to that side, at
    // the rectangle's top-left corner on the current port: selected darkens it, disabled
    // draws it at half opacity. Nothing when loading failed.
    virtual void Draw(const SRect& r, int transform) const;
    // The file's icon family was read and converted (successfully or not).
    virtual bool Exists() const { return mLoaded; }
    // The suite; null when loading failed.
    virtual const toolbox::IconSuite* Get() const;
    // The suite as well; this object keeps owning it.
    virtual const toolbox::IconSuite* Detach() const { return Get(); }

    OSErr Error() const { return mError; }

private:
    OSErr mError = noErr;
    std::unique_ptr<toolbox::IconSuite> mSuite;
    bool mLoaded = false;
};
