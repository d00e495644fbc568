#pragma once
// The text of one note: the plain text (UTF-8), an optional RTF form of it, the style runs,
// the struck-through ranges, the embedded pictures and movies, and an alignment code.
// Positions in the text (style runs, pictures, strike spans) count UTF-16 code units.

#include "model/AbstractTextStyle.h"
#include "model/PicList.h"
#include "model/TextSpan.h"
#include "toolbox/framework/MacTypes.h"

#include <memory>
#include <string>
#include <vector>

class Prefs;
class SRect;

class Content {
public:
    Content();
    // Copies the strike spans with the text.
    Content(const Content& other);
    virtual ~Content();

    // Takes the other's text, RTF form, styles, pictures, alignment and strike spans.
    virtual Content& operator=(const Content& other);

    // The RTF form is dropped with the old text, and so are the style runs.
    virtual void SetText(const std::string& text);
    // The RTF form is dropped unless the text is empty; the style runs stay.
    virtual void AppendText(const std::string& text);
    // A new handle with the text's bytes, which the caller owns.
    virtual Handle GetTextHandle() const;
    virtual const std::string& GetText() const { return mText; }
    // The handle's bytes, or their conversion when they begin with the UTF-16 byte-order
    // mark; the RTF form is dropped, the style runs stay. A null handle empties the text.
    virtual void SetText(Handle text);
    // In bytes.
    virtual long TextSize() const { return long(mText.size()); }
    virtual long WordCount() const;
    virtual void SetRTF(Handle rtf);
    virtual void SetRTF(const std::string& rtf);
    virtual std::string GetRTF() const;
    virtual bool HasRTF() const { return mExtras && mExtras->hasRTF; }
    virtual std::vector<TextSpan> GetStrike() const;
    virtual void SetStrike(const std::vector<TextSpan>& spans);

    // Styles are stored at scale 1 with black as the plain text colour; a view that shows
    // the text at another scale or colour converts on the way in and back.
    virtual void SetStyle(Handle scrap, double scale, const RGBColor& textColor);
    virtual void SetStyle(const std::vector<StyleElement>& runs, double scale,
                          const RGBColor& textColor);
    virtual void SetStyle(const std::vector<StyleElement>& runs);
    // New scraps that the caller owns.
    virtual Handle MakeStyleHandle(const RGBColor& textColor, double scale) const;
    virtual Handle MakeStyleHandle() const;
    virtual bool HasStyle() const;
    virtual long GetStyleDataSize() const;
    virtual int GetStyleCount() const;
    virtual ScrpSTElement GetStyle(int i) const;
    virtual StyleElement GetStyleElement(int i) const;
    virtual void SetStyleElement(int i, const StyleElement& run);
    virtual long GetStyleFont(int i) const;
    virtual void TranslateFonts(const Prefs* prefs);

    virtual void SetFablegrovePictureData(Handle pictures, Handle descriptors);
    virtual UInt16 CountPictures() const;
    virtual SInt16 CountPicturesBefore(unsigned long position) const;
    virtual Handle GetPicture(int i) const;
    virtual void ReplacePicture(int i, Handle picture);
    virtual bool IsMovie(int i) const;
    virtual SRect GetPictureFrame(int i) const;
    virtual bool GetPictureFrame(int i, Rect& frame) const;
    virtual bool SetPictureFrame(int i, const Rect& frame);
    virtual long GetPicturePosition(int i) const;
    virtual SInt16 IndexOfPictureAt(unsigned long position) const;
    virtual Handle GetFablegrovePictures() const;
    virtual Handle GetPictureHandle() const;
    virtual Handle GetFablegroveDescriptors() const;
    // Takes the text engine's embedded objects and removes their placeholder characters
    // from the text.
    virtual void SetSoup(Handle soup, double scale);
    virtual void ForPicture(Handle picture);
    virtual void AddPicture(long position, const Rect& frame, Handle picture, bool compressed);
    virtual bool PictureIsCompressed(int i) const;

    virtual int Justification() const { return mJustification; }
    virtual void SetJustification(int justification) { mJustification = justification; }
    // The name of the first style run's font.
    virtual std::string InitialFont() const;
    // Removes the placeholder character of picture i and moves the style runs after it one
    // position earlier; a position outside the text raises the standard out-of-range error.
    virtual void DeletePicturePlaceholder(int i);
    // Text from other systems entering a note: each CR LF pair and each lone LF becomes one
    // CR, and the style runs after a pair move back by the position it loses.
    virtual void UseReturnsForLineBreaks();
    // White space and ASCII punctuation, but never the apostrophe.
    virtual bool IsWordBreak(char c) const;

private:
    // What few texts have: an RTF form and struck-through ranges.
    struct Extras {
        std::string rtf;
        bool hasRTF = false;
        std::vector<TextSpan> strike;
    };

    // A text without style runs or pictures holds no objects for them: reading answers from
    // a shared empty one, editing makes the text's own.
    const AbstractTextStyle& Style() const;
    AbstractTextStyle& EditStyle();
    const PicList& Pictures() const;
    PicList& EditPictures();
    Extras& EditExtras();
    void DropRTF();

    std::string mText;
    std::unique_ptr<AbstractTextStyle> mStyle;
    std::unique_ptr<PicList> mPictures;
    std::unique_ptr<Extras> mExtras;
    SInt32 mJustification = 0;
};
