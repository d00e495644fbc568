/*
 * Stores and edits a note's text with its style runs, pictures and extras. Styles from a view come
 * in through the SetStyle forms that take a scale and go out through MakeStyleHandle, which
 * converts the other way. Calls that only read use Style() and Pictures(); an Edit function
 * creates the object it returns, so it belongs in calls that change something.
 * DeletePicturePlaceholder and UseReturnsForLineBreaks shorten the text and then move the style
 * runs behind the removed characters.
 */
#include "model/Content.h"

#include "foundation/LineBreaks.h"
#include "foundation/UnicodeString.h"
#include "model/MacStyleHandle.h"
#include "model/TextPosition.h"
#include "platform/PColor.h"
#include "platform/SFont.h"
#include "platform/SRect.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/sys/TextConverter.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

Content::Content() = default;

Content::Content(const Content& other)
    : mText(other.mText), mStyle(other.mStyle ? other.mStyle->Clone() : nullptr),
      mPictures(other.mPictures ? std::make_unique<PicList>(other.mPictures.get()) : nullptr),
      mExtras(other.mExtras ? std::make_unique<Extras>(*other.mExtras) : nullptr),
      mJustification(other.mJustification) {}

Content::~Content() = default;

Content& Content::operator=(const Content& other) {
    if (this == &other)
        return *this;
    mStyle = other.mStyle ? other.mStyle->Clone() : nullptr;
    mPictures = other.mPictures ? std::make_unique<PicList>(other.mPictures.get()) : nullptr;
    mJustification = other.mJustification;
    mExtras = other.mExtras ? std::make_unique<Extras>(*other.mExtras) : nullptr;
    mText = other.mText;
    return *this;
}

const AbstractTextStyle& Content::Style() const {
    static const std::unique_ptr<AbstractTextStyle> plain = AbstractTextStyle::Create();
    return mStyle ? *mStyle : *plain;
}

AbstractTextStyle& Content::EditStyle() {
    if (!mStyle)
        mStyle = AbstractTextStyle::Create();
    return *mStyle;
}

const PicList& Content::Pictures() const {
    static const PicList none;
    return mPictures ? *mPictures : none;
}

PicList& Content::EditPictures() {
    if (!mPictures)
        mPictures = std::make_unique<PicList>();
    return *mPictures;
}

Content::Extras& Content::EditExtras() {
    if (!mExtras)
        mExtras = std::make_unique<Extras>();
    return *mExtras;
}

// The Extras object itself stays, since it may still hold strike spans.
void Content::DropRTF() {
    if (!mExtras)
        return;
    mExtras->rtf.clear();
    mExtras->hasRTF = false;
}

std::vector<TextSpan> Content::GetStrike() const {
    return mExtras ? mExtras->strike : std::vector<TextSpan>();
}

void Content::SetStrike(const std::vector<TextSpan>& spans) {
    if (mExtras || !spans.empty())
        EditExtras().strike = spans;
}

void Content::SetText(const std::string& text) {
    mText = text;
    DropRTF();
    // A null scrap takes the path that only resets the runs, so the scale and colour given here
    // are not used.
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
        // Twice the byte count has room for the whole result: a two-byte UTF-16 unit becomes at
        // most three UTF-8 bytes, and a four-byte pair becomes four. The bytes FE FF 20 AC give a
        // room of 8, and the euro sign needs 3.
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

// Where char is signed, the bytes of non-ASCII characters are negative; where it is unsigned, they
// lie above all the ranges tested. Both give false, so an accented letter does not split its word.
bool Content::IsWordBreak(char c) const {
    // The POSIX locale's white space and punctuation; bytes from 128 on are neither.
    if (c < 0 || c == '\'')
        return false;
    const bool space = c == ' ' || (c >= '\t' && c <= '\r');
    const bool punctuation = (c >= '!' && c <= '/') || (c >= ':' && c <= '@') ||
                             (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
    return space || punctuation;
}

// Counts the steps from a break into a word: "It's 3-4" has three, at the I, the 3 and the 4. A
// non-ASCII dash is no break, so two words joined by one count as one.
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
    if (!mExtras && rtf.empty())
        return;
    // EditExtras makes sure of mExtras for the next line. The flag follows the text, so an empty
    // string turns HasRTF off.
    EditExtras().rtf = rtf;
    mExtras->hasRTF = !rtf.empty();
}

std::string Content::GetRTF() const { return HasRTF() ? mExtras->rtf : std::string(); }

void Content::SetStyle(Handle scrap, double scale, const RGBColor& textColor) {
    // No scrap leaves no runs to convert.
    if (scrap == nullptr) {
        mStyle.reset();
        return;
    }
    EditStyle().FromHandle(scrap);
    // The scale must not be zero, as the runs are multiplied by its inverse: a scale of 2 gives a
    // factor of 0.5.
    mStyle->ScaleBy(1.0 / scale);
    mStyle->TranslateColor(PColor(textColor), PColor::Black());
}

void Content::SetStyle(const std::vector<StyleElement>& runs, double scale,
                       const RGBColor& textColor) {
    SetStyle(runs);
    if (mStyle) {
        mStyle->ScaleBy(1.0 / scale);
        mStyle->TranslateColor(PColor(textColor), PColor::Black());
    }
}

void Content::SetStyle(const std::vector<StyleElement>& runs) {
    if (runs.empty())
        mStyle.reset();
    else
        mStyle = AbstractTextStyle::CreateFor(runs);
}

// Reverses the conversion in SetStyle: the factor is the scale itself, and black becomes the
// view's text colour. A scrap made here and set again with the same arguments returns to the
// stored form, apart from rounding.
Handle Content::MakeStyleHandle(const RGBColor& textColor, double scale) const {
    Handle scrap = Style().MakeMacHandle();
    MacStyleHandle style(scrap);
    style.TranslateColor(PColor::Black(), PColor(textColor));
    style.ScaleBy(scale);
    return scrap;
}

Handle Content::MakeStyleHandle() const { return Style().MakeMacHandle(); }

bool Content::HasStyle() const { return Style().HasStyle(); }
long Content::GetStyleDataSize() const { return Style().GetStyleDataSize(); }
int Content::GetStyleCount() const { return Style().GetCount(); }
ScrpSTElement Content::GetStyle(int i) const { return Style().GetStyle(i); }
StyleElement Content::GetStyleElement(int i) const { return Style().GetStyleElement(i); }
long Content::GetStyleFont(int i) const { return Style().GetStyleFont(i); }
void Content::TranslateFonts(const Prefs* prefs) {
    if (mStyle)
        mStyle->TranslateFonts(prefs);
}

void Content::SetStyleElement(int i, const StyleElement& run) {
    // Only a first run can go into a text without runs.
    if (mStyle || i == 0)
        EditStyle().SetStyleElement(i, run);
}

std::string Content::InitialFont() const { return SFont((unsigned long)GetStyleFont(0)).Name(); }

void Content::SetFablegrovePictureData(Handle pictures, Handle descriptors) {
    EditPictures().Set(pictures, descriptors);
}

UInt16 Content::CountPictures() const { return Pictures().Count(); }

SInt16 Content::CountPicturesBefore(unsigned long position) const {
    return Pictures().CountPicturesBefore(position);
}

Handle Content::GetPicture(int i) const { return Pictures().GetPicture(i); }

void Content::ReplacePicture(int i, Handle picture) { EditPictures().ReplacePicture(i, picture); }

// A nonzero top in the frame is what marks a movie. The index is tested first because frame starts
// without a value.
bool Content::IsMovie(int i) const {
    if (i < 0 || i >= Pictures().Count())
        return false;
    Rect frame;
    Pictures().GetPictureFrame(i, frame);
    return frame.top != 0;
}

SRect Content::GetPictureFrame(int i) const {
    Rect frame;
    Pictures().GetPictureFrame(i, frame);
    return SRect(frame);
}

bool Content::GetPictureFrame(int i, Rect& frame) const {
    return Pictures().GetPictureFrame(i, frame);
}

bool Content::SetPictureFrame(int i, const Rect& frame) {
    return EditPictures().SetPictureFrame(i, frame);
}

long Content::GetPicturePosition(int i) const { return Pictures().GetPicturePosition(i); }

SInt16 Content::IndexOfPictureAt(unsigned long position) const {
    return Pictures().IndexOfPictureAt(position);
}

Handle Content::GetFablegrovePictures() const { return Pictures().GetPictures(); }

Handle Content::GetPictureHandle() const { return Pictures().GetPictureHandle(); }

Handle Content::GetFablegroveDescriptors() const { return Pictures().GetDescriptors(); }

void Content::ForPicture(Handle picture) { EditPictures().ForPicture(picture); }

void Content::AddPicture(long position, const Rect& frame, Handle picture, bool compressed) {
    EditPictures().AddPicture(position, frame, picture, compressed);
}

bool Content::PictureIsCompressed(int i) const { return Pictures().IsCompressed(i); }

void Content::SetSoup(Handle soup, double scale) {
    EditPictures().FromSoup(soup, scale);
    // Goes from the last picture to the first, because a deletion shifts the text after it but not
    // the stored picture positions. With placeholders at 2 and 5, deleting 2 first would leave the
    // other at 4 while its picture still says 5.
    for (int i = Pictures().Count() - 1; i >= 0; --i)
        DeletePicturePlaceholder(i);
}

void Content::DeletePicturePlaceholder(int i) {
    const long p = GetPicturePosition(i);
    const std::size_t at = TextPosition::ToByte(mText, p);
    // Converting the byte offset back must give p again, which rejects a position inside a
    // surrogate pair. A throw here comes before any change to the text or the runs.
    if (p < 0 || at >= mText.size() || TextPosition::FromByte(mText, at) != p)
        throw std::out_of_range("picture placeholder");
    const std::size_t bytes = TextPosition::CharacterSize(mText, at);
    // Measured before the erase, while the character is still there: a three-byte character takes
    // one position, a four-byte one takes two.
    const long positions = TextPosition::FromByte(mText, at + bytes) - p;
    mText.erase(at, bytes);
    // The placeholders before this one are still in the text, so the runs after it are
    // those that start past its own position.
    for (int r = 0, n = Style().GetCount(); r < n; ++r) {
        StyleElement run = Style().GetStyleElement(r);
        // A run that starts at p itself stays and then begins with the character after the
        // placeholder. With p at 4 and one position lost, starts 0, 4 and 9 become 0, 4 and 8.
        if ((unsigned long)run.Start() > (unsigned long)p) {
            run.SetStart(run.Start() - positions);
            EditStyle().SetStyleElement(r, run);
        }
    }
}

void Content::UseReturnsForLineBreaks() {
    if (!LineBreaks::HasOtherBreaks(mText))
        return;
    // The positions of the LFs that pairs lose, in text order; counted a stretch at a time.
    std::vector<long> lost;
    long position = 0;
    std::size_t counted = 0;
    for (std::size_t at = mText.find("\r\n"); at != std::string::npos;
         at = mText.find("\r\n", at + 2)) {
        // Each stretch runs up to and including the CR, so the sum is the position of the LF. In
        // "ab", CR LF, "cd", CR LF the stretches count 3 and 4, and lost becomes 3 and 7.
        position += TextPosition::Count(mText.substr(counted, at + 1 - counted));
        counted = at + 1;
        lost.push_back(position);
    }
    // The pairs must be found before this, since they are gone afterwards. A lone LF is replaced
    // one for one and moves no run.
    mText = LineBreaks::ToReturns(mText);
    for (int r = 0, n = mStyle ? Style().GetCount() : 0; r < n && !lost.empty(); ++r) {
        StyleElement run = Style().GetStyleElement(r);
        // Counts the lost LFs before the run's start; the search needs lost in ascending order.
        // With 3 and 7 lost, a run at 4 moves to 3 and one at 8 moves to 6, while a run at 3
        // stays.
        const long before =
            long(std::lower_bound(lost.begin(), lost.end(), run.Start()) - lost.begin());
        if (before > 0) {
            run.SetStart(run.Start() - before);
            EditStyle().SetStyleElement(r, run);
        }
    }
}
