/*
 * Turns a piece of styled text into one RTF string. Colours are gathered first, since the table in
 * the header must be whole before a style refers to it; a single walk over the text then merges in
 * style runs and paragraph formats, whose starts must ascend because both cursors only move
 * forward. At a paragraph start the paragraph controls go out first, then the character controls,
 * then the unit itself. Measures are 16.16 fixed point and leave as rounded twips or half-points.
 */
#include "toolbox/text/RTFWriter.h"

#include "toolbox/framework/ByteOrder.h"
#include "toolbox/text/TextModel.h"
#include "toolbox/text/TextUnits.h"

#include <cstdlib>

namespace toolbox::text {

namespace {

// Rounds 16.16 points to the nearest twip, 20 to the point: 0.5 is 32768, times 20 plus 32768 is
// 688128, and the shift gives 10. The product needs 64 bits, as a large measure times 20 passes
// 32.
SInt32 Twips(SInt32 fixed) { return SInt32((SInt64(fixed) * 20 + 32768) >> 16); }

bool SameColor(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

class Writer {
public:
    explicit Writer(const TextFragment& f) : mF(f) {}

    std::string Build() {
        // Style() calls ColorIndex again while the body is written; a colour missed here would be
        // added after the table had gone out.
        for (const auto& s : mF.styles) {
            ColorIndex(s.value.color);
            if (s.value.hasBackground)
                ColorIndex(s.value.background);
        }
        std::string out = "{\\rtf1\\mac\\ansicpg10000\\uc1\\deff0\n{\\colortbl;";
        for (const RGBColor& c : mColors)
            out += "\\red" + std::to_string(c.red >> 8) + "\\green" + std::to_string(c.green >> 8) +
                   "\\blue" + std::to_string(c.blue >> 8) + ";";
        out += "}\n";
        // Colours carry 16 bits a channel; the private table keeps them exact.
        out += "{\\*\\qfcolors";
        for (const RGBColor& c : mColors)
            out += " " + std::to_string(c.red) + " " + std::to_string(c.green) + " " +
                   std::to_string(c.blue);
        out += "}\n";
        std::size_t styleRun = 0, ruler = 0;
        const SInt32 n = mF.Length();
        // Goes one past the last unit, so an empty text, or the empty paragraph after a final
        // paragraph end, still gets its paragraph controls.
        for (SInt32 i = 0; i <= n; ++i) {
            const bool paragraphStart = i == 0 || mF.text[std::size_t(i - 1)] == kParagraphEnd;
            if (paragraphStart && !mF.rulers.empty()) {
                while (ruler + 1 < mF.rulers.size() && mF.rulers[ruler + 1].start <= i)
                    ++ruler;
                Paragraph(out, mF.rulers[ruler].value);
            }
            if (i == n)
                break;
            bool newRun = paragraphStart;
            while (styleRun + 1 < mF.styles.size() && mF.styles[styleRun + 1].start <= i) {
                ++styleRun;
                newRun = true;
            }
            if (newRun && !mF.styles.empty())
                Style(out, mF.styles[styleRun].value);
            Unit(out, i);
        }
        out += "}\n";
        return out;
    }

private:
    // Answers a 1-based index, adding the colour when it is new; 0 belongs to the empty entry that
    // opens \colortbl.
    int ColorIndex(const RGBColor& c) {
        for (std::size_t i = 0; i < mColors.size(); ++i)
            if (SameColor(mColors[i], c))
                return int(i) + 1;
        mColors.push_back(c);
        return int(mColors.size());
    }

    void Paragraph(std::string& out, const ParagraphFormat& p) {
        out += "\\pard";
        switch (p.alignment) {
        case FourCC("cent"):
            out += "\\qc";
            break;
        case FourCC("rght"):
            out += "\\qr";
            break;
        case FourCC("full"):
            out += "\\qj";
            break;
        default:
            out += "\\ql";
        }
        // The right indent goes out as a magnitude; its sign survives only in \qfpara below.
        out += "\\li" + std::to_string(Twips(p.leftIndent)) + "\\ri" +
               std::to_string(std::abs(Twips(p.rightIndent))) + "\\fi" +
               std::to_string(Twips(p.firstIndent)) + "\\sb" +
               std::to_string(Twips(p.spaceBefore)) + "\\sa" + std::to_string(Twips(p.spaceAfter));
        // Line spacing is the extra over single, in 240ths of a line: 0 gives 240, and 32768 (half
        // a line more) gives 360.
        out += "\\sl" + std::to_string(SInt32((SInt64(240) * (65536 + p.lineSpacing)) >> 16)) +
               "\\slmult1";
        for (const TabStop& t : p.tabs) {
            if (t.alignment == FourCC("cent"))
                out += "\\tqc";
            else if (t.alignment == FourCC("rght"))
                out += "\\tqr";
            out += "\\tx" + std::to_string(Twips(t.position));
        }
        // The order of these six values is the format, as nothing labels them. Tab stops are not
        // among them and travel only as twips.
        out += "{\\*\\qfpara";
        for (SInt32 v : {p.leftIndent, p.rightIndent, p.firstIndent, p.lineSpacing, p.spaceBefore,
                         p.spaceAfter})
            out += " " + std::to_string(v);
        out += "}";
    }

    // \plain clears earlier character attributes, so only those that are set need writing. Sizes
    // and shifts are in half-points: 10.5 points gives \fs21.
    void Style(std::string& out, const CharStyle& s) {
        out += "\\plain\\f" + std::to_string(s.font) + "\\fs" +
               std::to_string((SInt64(s.size) * 2 + 32768) >> 16);
        if (s.bold)
            out += "\\b";
        if (s.italic)
            out += "\\i";
        if (s.underline)
            out += "\\ul";
        if (s.strike)
            out += "\\strike";
        out += "\\cf" + std::to_string(ColorIndex(s.color));
        if (s.hasBackground)
            out += "\\highlight" + std::to_string(ColorIndex(s.background));
        if (s.shift > 0)
            out += "\\up" + std::to_string((SInt64(s.shift) * 2 + 32768) >> 16);
        else if (s.shift < 0)
            out += "\\dn" + std::to_string((-SInt64(s.shift) * 2 + 32768) >> 16);
        // This space ends the last control word. Without it, \cf1 before the text "2" would read
        // as \cf12.
        out += " ";
    }

    void Unit(std::string& out, SInt32 i) {
        const char16_t u = mF.text[std::size_t(i)];
        // An object unit with no object placed at its position falls through and is written as an
        // ordinary character escape.
        if (u == kObjectUnit) {
            for (const auto& o : mF.objects)
                if (o.position == i) {
                    Object(out, o.object);
                    return;
                }
        }
        switch (u) {
        case 9:
            out += "\\tab ";
            return;
        case 10:
            out += "\\line ";
            return;
        case 13:
            out += "\\par\n";
            return;
        case 0xA0:
            out += "\\~";
            return;
        case '\\':
        case '{':
        case '}':
            out += '\\';
            out += char(u);
            return;
        default:
            break;
        }
        if (u >= 32 && u < 127) {
            out += char(u);
            return;
        }
        const UInt8 mac = TextUnits::MacRomanByte(u);
        out += "\\u" + std::to_string(SInt16(u)) + " ";
        if (mac >= 0x80) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\'";
            out += kHex[mac >> 4];
            out += kHex[mac & 15];
        } else {
            out += "?";
        }
    }

    void Object(std::string& out, const EmbeddedObject& o) {
        static const char kHex[] = "0123456789abcdef";
        if (o.type == FourCC("PICT"))
            out += "{\\pict\\macpict";
        else
            out += "{\\*\\qfobject\\qftype" + std::to_string(o.type);
        // The newline also ends \pich, so that the first hex digit of the data is not taken into
        // its number.
        out += "\\picw" + std::to_string(o.size.h) + "\\pich" + std::to_string(o.size.v) + "\n";
        for (std::size_t k = 0; k < o.data.size(); ++k) {
            out += kHex[UInt8(o.data[k]) >> 4];
            out += kHex[UInt8(o.data[k]) & 15];
            if (k % 64 == 63)
                out += '\n';
        }
        out += "}";
    }

    // Held by reference: the fragment must outlive the writer.
    const TextFragment& mF;
    std::vector<RGBColor> mColors;
};

} // namespace

std::string RTFWriter::Write(const TextFragment& fragment) { return Writer(fragment).Build(); }

} // namespace toolbox::text
