#pragma once
// An image loaded from a PNG file on first use and kept decoded, drawn scaled into a
// rectangle, with a 16 by 16 thumbnail. A badge looks in the user's badges first.

#include "foundation/SFile.h"

#include <string>

class CGImage;
class DC;
class SRect;

class PNGImage {
public:
    // The file of that name among the application's resources.
    explicit PNGImage(const std::string& name) : mName(name) {}
    PNGImage(const PNGImage&) = delete;
    PNGImage& operator=(const PNGImage&) = delete;
    virtual ~PNGImage();

    // Upright and scaled into the rectangle of a flipped context; nothing without an image.
    virtual void Draw(DC* dc, const SRect& r);
    virtual bool IsValid();
    // A new reference to the decoded image, which the caller releases; null when there is
    // none. The file is read until it decodes once.
    virtual CGImage* CreateImage();
    // A new 16 by 16 image of the whole picture on a transparent ground, which the caller
    // releases; null when it cannot be made.
    virtual CGImage* CreateThumbnail();
    virtual SFile GetFile();

protected:
    std::string mName;

private:
    CGImage* mImage = nullptr;
};

class PNGBadge : public PNGImage {
public:
    explicit PNGBadge(const std::string& name) : PNGImage(name) {}
    // The user's badge of that name, else the application's.
    SFile GetFile() override;
};
