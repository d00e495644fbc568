/*
 * Turns RTF bytes into a fragment of UTF-16 text with its style runs, paragraph rulers and
 * embedded objects. Parse walks the input once over a stack of states, so that what a group
 * changes ends with the group. Control words alter the top state or call Emit, the one place that
 * adds to the text and its style runs. A destination such as a picture collects its bytes in
 * buffers shared by the whole reader, and EndDestination turns them into a result before the
 * group's state is popped. Input without the RTF opening is read as plain UTF-8.
 */
#include "toolbox/text/RTFReader.h"

#include "toolbox/text/TextModel.h"
#include "toolbox/text/TextUnits.h"

#include <algorithm>
#include <optional>
#include <cstdlib>

namespace toolbox::text {

namespace {

// Windows code page 1252 at 0x80-0x9F; the rest of its upper half is Latin-1.
constexpr char16_t kCP1252[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                  0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// A twip is a twentieth of a point: 720 twips are 36 points, 2359296 in 16.16. The shift is done
// in 64 bits because 720 << 16 is already 47185920 and larger indents would not fit in 32.
SInt32 FixedFromTwips(SInt32 twips) { return SInt32((SInt64(twips) << 16) / 20); }
SInt32 FixedFromHalfPoints(SInt32 half) { return SInt32((SInt64(half) << 16) / 2); }

// What a group inherits from the one around it and gives up at its closing brace. Settings that
// outlive a group, such as the code page, are members of Reader instead.
struct State {
    CharStyle style;
    ParagraphFormat paragraph;
    int skipAfterUnicode = 1;
    bool skip = false;
    enum class Dest {
        Text,
        ColorTable,
        FontTable,
        Picture,
        Para,
        Colors,
        Object
    } dest = Dest::Text;
};

class Reader {
public:
    explicit Reader(std::string_view in) : mIn(in) {}

    void Parse(TextFragment& f) {
        // A base state below the document's own group, so that Top() has something to answer
        // before the first brace and after the last.
        mStack.push_back(State{});
        mColors.push_back(RGBColor{});
        while (mAt < mIn.size() && mOut.size() < RTFReader::kMaxUnits) {
            const char c = mIn[mAt];
            if (c == '{') {
                ++mAt;
                ++mDepth;
                // The depth is counted even where no state is pushed. The closing brace makes the
                // same comparison before it counts down, so pushes and pops stay paired past the
                // cap.
                if (mDepth < RTFReader::kMaxDepth)
                    mStack.push_back(mStack.back());
            } else if (c == '}') {
                ++mAt;
                // A closing brace with no group open is passed over; popping for it would take
                // away the base state.
                if (mDepth == 0)
                    continue;
                if (mDepth < RTFReader::kMaxDepth) {
                    // Must come before the pop, since it compares this group's destination with
                    // that of the group below and may write into that group's state.
                    EndDestination();
                    if (mDepth == 1 && Top().dest == State::Dest::Text) {
                        // The document's group ends: its last paragraph keeps the ruler
                        // it had there, unless more text follows the group.
                        mClosingParagraph = Top().paragraph;
                        mClosedAt = mOut.size();
                    }
                    mStack.pop_back();
                }
                --mDepth;
            } else if (c == '\\') {
                ControlWord();
            } else if (c == '\r' || c == '\n') {
                // A bare line break in RTF only wraps the source; paragraphs end at \par or at a
                // backslash before the break.
                ++mAt;
            } else {
                Byte(UInt8(c));
            }
        }
        // The last paragraph takes the state at the end.
        mRulers.push_back({mParagraphStart, mClosedAt == mOut.size() && mClosingParagraph
                                                ? *mClosingParagraph
                                                : mStack.back().paragraph});
        // The results are moved out, so a Reader is good for one Parse.
        f.text = std::move(mOut);
        f.styles = std::move(mStyles);
        f.rulers = std::move(mRulers);
        f.objects = std::move(mObjects);
        if (f.styles.empty())
            f.styles.push_back({0, CharStyle{}});
        f.styles.front().start = 0;
        f.DropStrayObjects();
    }

private:
    State& Top() { return mStack.back(); }

    // Groups past the depth cap share the deepest state kept, so their text still reads.
    bool Skipping() { return Top().skip; }

    void Emit(char16_t u) {
        State& s = Top();
        if (s.skip || s.dest != State::Dest::Text)
            return;
        if (mPendingSkip > 0) {
            --mPendingSkip;
            return;
        }
        // A run starts only when a unit arrives in a style unlike the last run's, so style words
        // with no text between them leave no empty runs.
        if (mStyles.empty() || !(mStyles.back().value == s.style)) {
            const SInt32 at = SInt32(mOut.size());
            if (!mStyles.empty() && mStyles.back().start == at)
                mStyles.back().value = s.style;
            else
                mStyles.push_back({at, s.style});
        }
        mOut += u;
        if (u == kParagraphEnd) {
            // RTF gives a paragraph the settings in force at its end, so the ruler is recorded
            // here but placed at the paragraph's start. Each paragraph gets one, even when it
            // equals the one before.
            mRulers.push_back({mParagraphStart, s.paragraph});
            mParagraphStart = SInt32(mOut.size());
        }
    }

    void Byte(UInt8 b) {
        ++mAt;
        State& s = Top();
        if (s.skip)
            return;
        if (s.dest == State::Dest::Picture || s.dest == State::Dest::Object) {
            // Two hex digits make a byte, the first waiting in mHalf: '4' then 'A' gives 0x4A.
            // Spaces and other characters between digits are passed over without losing the
            // waiting half.
            const int v = Hex(char(b));
            if (v >= 0) {
                if (mHalf < 0) {
                    mHalf = v;
                } else {
                    mData += char((mHalf << 4) | v);
                    mHalf = -1;
                }
            }
            return;
        }
        if (s.dest == State::Dest::Para || s.dest == State::Dest::Colors) {
            mNumbers += char(b);
            return;
        }
        if (s.dest == State::Dest::ColorTable) {
            if (b == ';') {
                mColors.push_back(mColor);
                mColor = RGBColor{};
            }
            return;
        }
        if (s.dest != State::Dest::Text || Skipping())
            return;
        if (b >= 0x80) {
            // Raw UTF-8 when the bytes form it, else the code page.
            std::size_t n = (b & 0xE0) == 0xC0   ? 2
                            : (b & 0xF0) == 0xE0 ? 3
                            : (b & 0xF8) == 0xF0 ? 4
                                                 : 0;
            // mAt already stands past the lead byte, hence the - 1 here and the n - 1 below. The
            // bytes C3 A9 become the one unit U+00E9 and mAt moves one further; a lead byte whose
            // sequence is cut short or invalid falls through to the code page.
            if (n > 0 && mAt - 1 + n <= mIn.size() &&
                TextUnits::IsValidUTF8(mIn.substr(mAt - 1, n))) {
                for (char16_t u : TextUnits::FromUTF8(mIn.substr(mAt - 1, n)))
                    Emit(u);
                mAt += n - 1;
                return;
            }
        }
        Emit(CodePage(b));
    }

    char16_t CodePage(UInt8 b) const {
        if (b < 0x80)
            return b;
        if (mCodePage == 10000)
            return TextUnits::MacRomanUnit(b);
        // From 0xA0 up, code page 1252 and Unicode agree, so only the 32 values below that need
        // the table.
        return b < 0xA0 ? kCP1252[b - 0x80] : char16_t(b);
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // A control word's letters are ASCII ones, whatever the locale says of other bytes.
    static bool IsControlLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

    void ControlWord() {
        ++mAt; // the backslash
        if (mAt >= mIn.size())
            return;
        const char c = mIn[mAt];
        if (!IsControlLetter(c)) {
            ++mAt;
            ControlSymbol(c);
            return;
        }
        std::string word;
        while (mAt < mIn.size() && IsControlLetter(mIn[mAt]) && word.size() < 32)
            word += mIn[mAt++];
        bool hasParam = false;
        SInt64 param = 0;
        bool negative = false;
        if (mAt < mIn.size() && mIn[mAt] == '-') {
            negative = true;
            ++mAt;
        }
        int digits = 0;
        while (mAt < mIn.size() && (mIn[mAt] >= '0' && mIn[mAt] <= '9')) {
            // Digits past the tenth are read but not counted in, which keeps `param` far from
            // overflowing: 99999999999 becomes 9999999999, and the clamp below makes that
            // 2147483647.
            if (digits++ < 10)
                param = param * 10 + (mIn[mAt] - '0');
            hasParam = true;
            ++mAt;
        }
        if (negative)
            param = -param;
        // One space ends a control word and belongs to it; a second one is text.
        if (mAt < mIn.size() && mIn[mAt] == ' ')
            ++mAt;
        Word(word, hasParam, SInt32(std::clamp<SInt64>(param, -2147483647, 2147483647)));
    }

    void ControlSymbol(char c) {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            Emit(char16_t(c));
            break;
        case '~':
            Emit(0xA0);
            break;
        case '-':
            break;
        case '_':
            Emit(0x2011);
            break;
        case '*':
            // Returns early to keep the mark for the control word that follows; the other symbols
            // clear it at the end.
            mStarred = true;
            return;
        case '\'': {
            // An escaped byte goes through the code page by itself and is never joined into UTF-8:
            // under 1252, \'c3\'a9 gives U+00C3 and U+00A9, unlike the same two bytes written raw.
            if (mAt + 2 <= mIn.size() && Hex(mIn[mAt]) >= 0 && Hex(mIn[mAt + 1]) >= 0) {
                const UInt8 b = UInt8(Hex(mIn[mAt]) * 16 + Hex(mIn[mAt + 1]));
                mAt += 2;
                if (Top().dest == State::Dest::Text && !Skipping())
                    Emit(CodePage(b));
            }
            break;
        }
        case '\n':
        case '\r':
            Emit(kParagraphEnd);
            break;
        default:
            break;
        }
        mStarred = false;
    }

    // Changes the current group, so the destination lasts until that group's brace. The buffers
    // and picture settings are shared by the whole reader and have to be emptied here, or the
    // previous destination's data would run into this one.
    void StartDestination(State::Dest d) {
        Top().dest = d;
        mData.clear();
        mNumbers.clear();
        mHalf = -1;
        mPictureSize = Point{};
        mGoalSize = Point{};
        mObjectType = FourCC("PICT");
        mPng = false;
    }

    void EndDestination() {
        State& s = Top();
        const State::Dest outer = mStack.size() > 1 ? mStack[mStack.size() - 2].dest : s.dest;
        // A group nested in a destination inherits it, so an equal value means that the
        // destination is still open and its data must be left to go on growing.
        if (s.dest == outer)
            return;
        if (s.dest == State::Dest::Para) {
            // The exact values; the twips the group's paragraph holds are approximations.
            std::vector<SInt32> v = Numbers();
            // All six values or none: a shorter list leaves the ruler as the ordinary control
            // words set it.
            if (v.size() >= 6) {
                ParagraphFormat& p = mStack[mStack.size() - 2].paragraph;
                p.leftIndent = v[0];
                p.rightIndent = v[1];
                p.firstIndent = v[2];
                p.lineSpacing = v[3];
                p.spaceBefore = v[4];
                p.spaceAfter = v[5];
            }
        } else if (s.dest == State::Dest::Colors) {
            std::vector<SInt32> v = Numbers();
            for (std::size_t i = 0; i + 2 < v.size() && i / 3 + 1 < mColors.size(); i += 3)
                mColors[i / 3 + 1] = RGBColor{UInt16(v[i]), UInt16(v[i + 1]), UInt16(v[i + 2])};
        } else if ((s.dest == State::Dest::Picture || s.dest == State::Dest::Object) &&
                   !mStack[mStack.size() - 2].skip && outer == State::Dest::Text) {
            // The goal size counts only when both of its sides are given; with one missing, the
            // picture's own width and height are used.
            Point size = (mGoalSize.h > 0 && mGoalSize.v > 0) ? mGoalSize : mPictureSize;
            std::string data = std::move(mData);
            if (mPng || data.size() < 10) {
                // Not a picture of its own: a picture header of its size around the bytes.
                std::string head(10, '\0');
                // The header is big-endian: the total length, capped at 0xFFFF, then a rectangle
                // whose top and left stay zero, so bottom and right are the height and width. For
                // 90 bytes shown 72 high and 144 wide it holds length 100, bottom 72 and right
                // 144.
                const std::size_t total = std::min<std::size_t>(data.size() + 10, 0xFFFF);
                head[0] = char(total >> 8);
                head[1] = char(total & 0xFF);
                head[6] = char(UInt16(size.v) >> 8);
                head[7] = char(size.v & 0xFF);
                head[8] = char(UInt16(size.h) >> 8);
                head[9] = char(size.h & 0xFF);
                data = head + data;
            }
            // The picture's state has to go first, because Emit refuses units unless the top
            // state's destination is text. The reference `s` must not be used from here on.
            mStack.pop_back();
            const SInt32 at = SInt32(mOut.size());
            Emit(kObjectUnit);
            // Emit may drop the unit, so the object is kept only if the text grew; otherwise it
            // would point at some other character.
            if (SInt32(mOut.size()) > at)
                mObjects.push_back({at, {mObjectType, std::move(data), size}});
            // Parse pops one state for this group after the return, so one is put back to keep the
            // stack level.
            mStack.push_back(State{});
            mStack.back().dest = State::Dest::Text;
            mStack.back().skip = true;
        }
    }

    std::vector<SInt32> Numbers() const {
        std::vector<SInt32> v;
        const char* p = mNumbers.c_str();
        char* end = nullptr;
        while (*p != '\0' && v.size() < 64) {
            const long n = std::strtol(p, &end, 10);
            // Stops at the first thing that is not a number and keeps those before it. Line breaks
            // never get into mNumbers, as Parse drops them, so numbers have to be parted by
            // spaces.
            if (end == p)
                break;
            v.push_back(SInt32(n));
            p = end;
        }
        return v;
    }

    void Word(std::string_view w, bool hasParam, SInt32 n) {
        State& s = Top();
        // The mark holds for one word only, so it is taken and cleared before any of the returns
        // below.
        const bool starred = mStarred;
        mStarred = false;
        if (s.dest == State::Dest::ColorTable) {
            // Multiplying by 257 spreads 8 bits over 16: 255 becomes 65535 and 128 becomes 32896.
            if (w == "red")
                mColor.red = UInt16(std::clamp(n, 0, 255) * 257);
            else if (w == "green")
                mColor.green = UInt16(std::clamp(n, 0, 255) * 257);
            else if (w == "blue")
                mColor.blue = UInt16(std::clamp(n, 0, 255) * 257);
            return;
        }
        if (s.dest == State::Dest::Picture || s.dest == State::Dest::Object) {
            // A starred word inside a picture skips its group, so hex digits there do not join the
            // picture's data. Goal sizes come in twips: 1440 is 72 points. The bytes after \bin
            // may hold braces and backslashes, so they are jumped over unread, at most to the end
            // of the input.
            if (starred)
                s.skip = true;
            else if (w == "picw")
                mPictureSize.h = SInt16(std::clamp(n, 0, 32767));
            else if (w == "pich")
                mPictureSize.v = SInt16(std::clamp(n, 0, 32767));
            else if (w == "picwgoal")
                mGoalSize.h = SInt16(std::clamp(n / 20, 0, 32767));
            else if (w == "pichgoal")
                mGoalSize.v = SInt16(std::clamp(n / 20, 0, 32767));
            else if (w == "pngblip" || w == "jpegblip")
                mPng = true;
            else if (w == "qftype")
                mObjectType = OSType(n);
            else if (w == "bin")
                mAt = std::min(mIn.size(), mAt + std::size_t(std::max(n, 0)));
            return;
        }
        // A star marks a destination that a reader may ignore when it does not know the word, so
        // an unknown one hides its whole group.
        if (starred) {
            if (w == "qfpara")
                StartDestination(State::Dest::Para);
            else if (w == "qfcolors")
                StartDestination(State::Dest::Colors);
            else if (w == "qfobject")
                StartDestination(State::Dest::Object);
            else
                s.skip = true;
            return;
        }
        if (w == "fonttbl" || w == "stylesheet" || w == "info" || w == "header" || w == "footer" ||
            w == "footnote") {
            // Groups opened inside copy the flag, so everything down to the matching brace stays
            // out of the text. With the font table skipped, the number given to \f is itself taken
            // as the font.
            s.skip = true;
            return;
        }
        if (w == "colortbl") {
            StartDestination(State::Dest::ColorTable);
            return;
        }
        if (w == "pict") {
            StartDestination(State::Dest::Picture);
            return;
        }
        // Words matching nothing in this chain are ignored. \sl counts 240ths of a line and is
        // stored as the extra over a single one: 360 gives 98304 - 65536 = 32768, half a line, and
        // zero or less gives no extra. \tqc and \tqr shape only the next \tx, which sets the
        // alignment back to left. A switch such as \b is on when bare and off with 0. Font sizes
        // stop at 32767 half points so that the 16.16 value fits in 32 bits.
        if (w == "mac")
            mCodePage = 10000;
        else if (w == "ansi" || w == "pc" || w == "pca")
            mCodePage = 1252;
        else if (w == "ansicpg")
            mCodePage = n == 10000 ? 10000 : 1252;
        else if (w == "uc")
            s.skipAfterUnicode = std::clamp(n, 0, 10);
        else if (w == "u") {
            // RTF writes the unit as a signed 16-bit number, so units from 0x8000 up come as
            // negatives: -4051 is 0xF02D.
            Emit(char16_t(UInt16(SInt16(n))));
            mPendingSkip = s.skipAfterUnicode;
            return;
        } else if (w == "par")
            Emit(kParagraphEnd);
        else if (w == "line")
            Emit(10);
        else if (w == "tab")
            Emit(9);
        else if (w == "emdash")
            Emit(0x2014);
        else if (w == "endash")
            Emit(0x2013);
        else if (w == "bullet")
            Emit(0x2022);
        else if (w == "lquote")
            Emit(0x2018);
        else if (w == "rquote")
            Emit(0x2019);
        else if (w == "ldblquote")
            Emit(0x201C);
        else if (w == "rdblquote")
            Emit(0x201D);
        else if (w == "pard")
            s.paragraph = ParagraphFormat{};
        else if (w == "ql")
            s.paragraph.alignment = FourCC("left");
        else if (w == "qc")
            s.paragraph.alignment = FourCC("cent");
        else if (w == "qr")
            s.paragraph.alignment = FourCC("rght");
        else if (w == "qj")
            s.paragraph.alignment = FourCC("full");
        else if (w == "li")
            s.paragraph.leftIndent = FixedFromTwips(n);
        else if (w == "ri")
            s.paragraph.rightIndent = FixedFromTwips(n);
        else if (w == "fi")
            s.paragraph.firstIndent = FixedFromTwips(n);
        else if (w == "sb")
            s.paragraph.spaceBefore = FixedFromTwips(n);
        else if (w == "sa")
            s.paragraph.spaceAfter = FixedFromTwips(n);
        else if (w == "sl")
            s.paragraph.lineSpacing = n > 0 ? SInt32((SInt64(n) << 16) / 240 - 65536) : 0;
        else if (w == "tx" && s.paragraph.tabs.size() < ParagraphFormat::kMaxTabs)
            s.paragraph.tabs.push_back({FixedFromTwips(n), mTabAlignment, FourCC("NONE")}),
                mTabAlignment = FourCC("left");
        else if (w == "tqc")
            mTabAlignment = FourCC("cent");
        else if (w == "tqr")
            mTabAlignment = FourCC("rght");
        else if (w == "plain")
            s.style = CharStyle{};
        else if (w == "b")
            s.style.bold = !hasParam || n != 0;
        else if (w == "i")
            s.style.italic = !hasParam || n != 0;
        else if (w == "ul")
            s.style.underline = !hasParam || n != 0;
        else if (w == "ulnone")
            s.style.underline = 0;
        else if (w == "strike")
            s.style.strike = !hasParam || n != 0;
        else if (w == "f" && hasParam)
            s.style.font = SInt16(std::clamp(n, -32768, 32767));
        else if (w == "fs" && n > 0)
            s.style.size = FixedFromHalfPoints(std::min(n, 32767));
        else if (w == "cf")
            s.style.color =
                n >= 0 && std::size_t(n) < mColors.size() ? mColors[std::size_t(n)] : RGBColor{};
        else if (w == "highlight" || w == "cb" || w == "chcbpat") {
            // Entry 0 and numbers past the table turn the background off.
            s.style.hasBackground = n > 0 && std::size_t(n) < mColors.size();
            if (s.style.hasBackground)
                s.style.background = mColors[std::size_t(n)];
        } else if (w == "up")
            s.style.shift = FixedFromHalfPoints(hasParam ? std::min(n, 32767) : 6);
        else if (w == "dn")
            s.style.shift = -FixedFromHalfPoints(hasParam ? std::min(n, 32767) : 6);
        else
            return;
        (void)hasParam;
    }

    std::string_view mIn;
    std::size_t mAt = 0;
    // Groups open in the input, which can exceed the states on the stack once the depth cap is
    // reached.
    int mDepth = 0;
    std::vector<State> mStack;
    std::optional<ParagraphFormat> mClosingParagraph; // at the end of the document's group
    std::size_t mClosedAt = 0;                        // the text's length there
    std::vector<RGBColor> mColors;
    RGBColor mColor;
    int mCodePage = 1252;
    int mPendingSkip = 0;
    bool mStarred = false;
    OSType mTabAlignment = FourCC("left");

    std::u16string mOut;
    std::vector<Run<CharStyle>> mStyles;
    std::vector<Run<ParagraphFormat>> mRulers;
    std::vector<PlacedObject> mObjects;
    // Where the paragraph being read starts in mOut; its ruler is placed there once it ends.
    SInt32 mParagraphStart = 0;

    std::string mData;
    std::string mNumbers;
    // The first hex digit of a byte still waiting for its second; -1 when none is.
    int mHalf = -1;
    Point mPictureSize;
    Point mGoalSize;
    OSType mObjectType = FourCC("PICT");
    bool mPng = false;
};

} // namespace

bool RTFReader::Read(std::string_view rtf, TextFragment& fragment) {
    fragment = {};
    // Only the opening is tested, and input shorter than it fails the comparison and is read as
    // plain text. That text gets one default style run and no rulers.
    if (rtf.substr(0, 5) != "{\\rtf") {
        fragment.text = TextUnits::FromUTF8(rtf);
        fragment.styles.push_back({0, CharStyle{}});
        return false;
    }
    // Damaged RTF does not fail: Parse keeps what it could read, and the answer tells only which
    // of the two formats was taken.
    Reader(rtf).Parse(fragment);
    return true;
}

} // namespace toolbox::text
