#pragma once
// Named fill images: a JPEG found by the note's "Fill" name, drawn as a texture cut from the
// image's top-left corner; and the cache of them that each drawing policy keeps, so that a
// name is read and decoded once for as long as the policy lives.

#include <map>
#include <memory>
#include <string>

class CGImage;
class DC;
class SRect;

class Fill {
public:
    // Loads the image of the name, found by SFile::Fill; a name that finds no readable JPEG
    // leaves the fill without an image.
    explicit Fill(const std::string& name);
    virtual ~Fill();
    Fill(const Fill&) = delete;
    Fill& operator=(const Fill&) = delete;

    // One image pixel a pane pixel for large bodies, two for bodies under 512 by 350;
    // nothing without an image.
    virtual void Draw(DC* dc, const SRect& r) const;

    const std::string& Name() const { return mName; }
    const CGImage* Image() const { return mImage; }

private:
    std::string mName;
    CGImage* mImage = nullptr;
};

class Fills {
public:
    Fills() = default;
    virtual ~Fills() = default;
    Fills(const Fills&) = delete;
    Fills& operator=(const Fills&) = delete;

    // The cached fill of the name, made on first asking; never none. A name is never looked
    // for again, whether its image loaded or not.
    virtual Fill* Get(const std::string& name);
    virtual void Draw(DC* dc, const std::string& name, const SRect& r);

private:
    std::map<std::string, std::unique_ptr<Fill>> mFills;
};
