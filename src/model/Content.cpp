#include "model/Content.h"

#include "foundation/UnicodeString.h"
#include "model/MacStyleHandle.h"
#include "model/TextPosition.h"
#include "platform/PColor.h"
#include "platform/SFont.h"
#include "platform/SRect.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/sys/TextConverter.h"

#include <stdexcept>

Content::Content() : mStyle(AbstractTextStyle::Create()), mPictures(std::make_unique<PicList>()) {}

Content::Content(const Content& other)
    : mText(other.mText), mStyle(other.Style().Clone()),
      mPictures(std::make_unique<PicList>(&other.Pictures())), mJustification(other.mJustification),
      mRTF(other.mRTF), mHasRTF(other.mHasRTF), mStrike(other.mStrike) {}

Content::~Content() = default;

Content& Content::operator=(const Content& other) {
    if (this == &other)
        return *this;
    mStyle = other.mStyle ? other.mStyle->Clone() : nullptr;
    mPictures = other.mPictures ? std::make_unique<PicList>(other.mPictures.get()) : nullptr;
    mJustification = other.mJustification;
    mText = other.mText;
    mRTF = other.mRTF;
    mHasRTF = other.mHasRTF;
    mStrike = other.mStrike;
    return *this;
}

AbstractTextStyle& Content::Style() const {
    ThrowIf_(mStyle == nullptr);
    return *mStyle;
}

PicList& Content::Pictures() const {
    ThrowIf_(mPictures == nullptr);
    return *mPictures;
}

void Content::DropRTF() {
    mRTF.clear();
    mHasRTF = false;
}

void Content::SetText(const std::string& text) {
    mText = text;
    DropRTF();
    SetStyle(nullptr, 1.0, RGBColor{});
}

void Content::AppendText(const std::string& text) {
    if (text.empty())
        return;
    mText += text;
    DropRTF();
}

Handle Content::GetTextHandle() const { return NewHandleFrom(mText); }

void Content::SetText(Handle text) {
    if (text == nullptr) {
        mText.clear();
        return;
    }
    std::string bytes = HandleToString(text);
    if (bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
        static_cast<unsigned char>(bytes[1]) == 0xFF) {
        // The mark says the order, whatever else the bytes look like.
        toolbox::TextConverter fromUTF16(toolbox::TextCharset::UTF16BE, toolbox::TextCharset::UTF8);
        std::string converted;
        const unsigned long room = 2 * bytes.size();
        char* scratch = UnicodeString::translator.Buffer(room);
        ThrowIf_(scratch == nullptr);
        fromUTF16.Convert(std::string_view(bytes).substr(2), scratch, Unicoder::BufferSize(),
                          converted);
        bytes = std::move(converted);
    }
    mText = std::move(bytes);
    DropRTF();
}

bool Content::IsWordBreak(char c) const {
    // The POSIX locale's white space and punctuation; bytes from 128 on are neither.
    if (c < 0 || c == '\'')
        return false;
    const bool space = c == ' ' || (c >= '\t' && c <= '\r');
    const bool punctuation = (c >= '!' && c <= '/') || (c >= ':' && c <= '@') ||
                             (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
    return space || punctuation;
}

long Content::WordCount() const {
    long words = 0;
    bool inWord = false;
    for (char c : mText) {
        const bool word = !IsWordBreak(c);
        if (word && !inWord)
            ++words;
        inWord = word;
    }
    return words;
}

void Content::SetRTF(Handle rtf) {
    if (rtf == nullptr)
        return;
    SetRTF(HandleToString(rtf));
}

void Content::SetRTF(const std::string& rtf) {
    mRTF = rtf;
    mHasRTF = !rtf.empty();
}

std::string Content::GetRTF() const { return mHasRTF ? mRTF : std::string(); }

void Content::SetStyle(Handle scrap, double scale, const RGBColor& textColor) {
    Style().FromHandle(scrap);
    Style().ScaleBy(1.0 / scale);
    Style().TranslateColor(PColor(textColor), PColor::Black());
}

void Content::SetStyle(const std::vector<StyleElement>& runs, double scale,
                       const RGBColor& textColor) {
    SetStyle(runs);
    Style().ScaleBy(1.0 / scale);
    Style().TranslateColor(PColor(textColor), PColor::Black());
}

void Content::SetStyle(const std::vector<StyleElement>& runs) {
    mStyle = AbstractTextStyle::CreateFor(runs);
}

Handle Content::MakeStyleHandle(const RGBColor& textColor, double scale) const {
    Handle scrap = Style().MakeMacHandle();
    MacStyleHandle style(scrap);
    style.TranslateColor(PColor::Black(), PColor(textColor));
    style.ScaleBy(scale);
    return scrap;
}

Handle Content::MakeStyleHandle() const { return mStyle ? mStyle->MakeMacHandle() : nullptr; }

bool Content::HasStyle() const { return Style().HasStyle(); }
long Content::GetStyleDataSize() const { return Style().GetStyleDataSize(); }
int Content::GetStyleCount() const { return Style().GetCount(); }
ScrpSTElement Content::GetStyle(int i) const { return Style().GetStyle(i); }
StyleElement Content::GetStyleElement(int i) const { return Style().GetStyleElement(i); }
long Content::GetStyleFont(int i) const { return Style().GetStyleFont(i); }
void Content::TranslateFonts(const Prefs* prefs) { Style().TranslateFonts(prefs); }

void Content::SetStyleElement(int i, const StyleElement& run) {
    if (mStyle)
        mStyle->SetStyleElement(i, run);
}

std::string Content::InitialFont() const { return SFont((unsigned long)GetStyleFont(0)).Name(); }

void Content::SetFablegrovePictureData(Handle pictures, Handle descriptors) {
    Pictures().Set(pictures, descriptors);
}

UInt16 Content::CountPictures() const { return Pictures().Count(); }

SInt16 Content::CountPicturesBefore(unsigned long position) const {
    return Pictures().CountPicturesBefore(position);
}

Handle Content::GetPicture(int i) const { return Pictures().GetPicture(i); }

void Content::ReplacePicture(int i, Handle picture) { Pictures().ReplacePicture(i, picture); }

bool Content::IsMovie(int i) const {
    if (!mPictures || i < 0 || i >= mPictures->Count())
        return false;
    Rect frame;
    mPictures->GetPictureFrame(i, frame);
    return frame.top != 0;
}

SRect Content::GetPictureFrame(int i) const {
    Rect frame;
    if (mPictures)
        mPictures->GetPictureFrame(i, frame);
    return SRect(frame);
}

bool Content::GetPictureFrame(int i, Rect& frame) const {
    return Pictures().GetPictureFrame(i, frame);
}

bool Content::SetPictureFrame(int i, const Rect& frame) {
    return Pictures().SetPictureFrame(i, frame);
}

long Content::GetPicturePosition(int i) const { return Pictures().GetPicturePosition(i); }

SInt16 Content::IndexOfPictureAt(unsigned long position) const {
    return Pictures().IndexOfPictureAt(position);
}

Handle Content::GetFablegrovePictures() const {
    return mPictures ? mPictures->GetPictures() : nullptr;
}

Handle Content::GetPictureHandle() const {
    return mPictures ? mPictures->GetPictureHandle() : nullptr;
}

Handle Content::GetFablegroveDescriptors() const {
    return mPictures ? mPictures->GetDescriptors() : nullptr;
}

void Content::ForPicture(Handle picture) {
    if (mPictures)
        mPictures->ForPicture(picture);
}

void Content::AddPicture(long position, const Rect& frame, Handle picture, bool compressed) {
    if (mPictures)
        mPictures->AddPicture(position, frame, picture, compressed);
}

bool Content::PictureIsCompressed(int i) const { return mPictures && mPictures->IsCompressed(i); }

void Content::SetSoup(Handle soup, double scale) {
    Pictures().FromSoup(soup, scale);
    for (int i = Pictures().Count() - 1; i >= 0; --i)
        DeletePicturePlaceholder(i);
}

void Content::DeletePicturePlaceholder(int i) {
    const long p = GetPicturePosition(i);
    const std::size_t at = TextPosition::ToByte(mText, p);
    if (p < 0 || at >= mText.size() || TextPosition::FromByte(mText, at) != p)
        throw std::out_of_range("picture placeholder");
    const std::size_t bytes = TextPosition::CharacterSize(mText, at);
    const long positions = TextPosition::FromByte(mText, at + bytes) - p;
    mText.erase(at, bytes);
    // The placeholders before this one are still in the text, so the runs after it are
    // those that start past its own position.
    for (int r = 0, n = Style().GetCount(); r < n; ++r) {
        StyleElement run = Style().GetStyleElement(r);
        if ((unsigned long)run.Start() > (unsigned long)p) {
            run.SetStart(run.Start() - positions);
            Style().SetStyleElement(r, run);
        }
    }
}
