#pragma once
// Puts a note's stored pictures and movies into the text engine when the note is loaded,
// tells the picture at a character offset and the stored frame of each, and gives the scale
// pictures are shown at. Reaches the pane only through its text display.

#include "toolbox/framework/MacTypes.h"

class Node;
class SRect;
class TextDisplay;

class TextPanePictures {
public:
    explicit TextPanePictures(TextDisplay* display) : mDisplay(display) {}
    TextPanePictures(const TextPanePictures&) = delete;
    TextPanePictures& operator=(const TextPanePictures&) = delete;
    virtual ~TextPanePictures() = default;

    // The display's scale when the text policy magnifies pictures, else 1.
    virtual double ScaleFactor() const;
    virtual SRect GetPictureFrame(const Node* note, int i) const;
    // The index of the note shown's picture at the offset, or -1.
    virtual long IndexOfPictureAt(long offset) const;
    // Answers the widest picture's shown width.
    virtual long InstallPicturesFor(const Node* note);
    // A stored frame whose top is not 0 is a movie's; the top holds its number.
    virtual bool IsMovie(Handle picture, const SRect& frame) const;
    virtual void AddMovie(Handle movie, short number);

private:
    TextDisplay* mDisplay; // not owned
};
