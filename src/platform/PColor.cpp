/*
 * Keeps a colour as three 16-bit channels and an alpha, and converts it to and from HSV, text and
 * the graphics library's colour types. What depends on the platform, such as the current colours,
 * the picker and blending, goes through the shared impl, while Stroke and Fill act on the Core
 * Graphics context of a DC. Darker and Lighter work by way of HSV; Fade, Mix and Darken work on
 * the channels directly. FromString chooses a reader by the first characters of the text and
 * writes its result only when the reading succeeds.
 */
#include "platform/PColor.h"

#include "foundation/CharacterClass.h"
#include "platform/DC.h"
#include "platform/Numeric.h"
#include "platform/Platform.h"
#include "toolbox/gfx/CGColor.h"
#include "toolbox/gfx/QuickDraw.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

// Set during static initialization, so initializers in other source files must not count on it
// being ready.
PColorImpl* PColor::impl = Platform::PColorHelper();
CGColorSpace* PColor::defaultColorSpace = nullptr;

namespace {

// The index is what callers pass to Gray, so the order must stay. It is not an even ramp: entries
// 12 to 15 run 0x2222, 0, 0x3333, 0x1111, and the last four are bluish.
constexpr UInt16 kGrays[20][3] = {
    {0xFFFF, 0xFFFF, 0xFFFF}, {0xEEEE, 0xEEEE, 0xEEEE}, {0xDDDD, 0xDDDD, 0xDDDD},
    {0xCCCC, 0xCCCC, 0xCCCC}, {0xBBBB, 0xBBBB, 0xBBBB}, {0xAAAA, 0xAAAA, 0xAAAA},
    {0x9999, 0x9999, 0x9999}, {0x8888, 0x8888, 0x8888}, {0x7777, 0x7777, 0x7777},
    {0x6666, 0x6666, 0x6666}, {0x5555, 0x5555, 0x5555}, {0x4444, 0x4444, 0x4444},
    {0x2222, 0x2222, 0x2222}, {0x0000, 0x0000, 0x0000}, {0x3333, 0x3333, 0x3333},
    {0x1111, 0x1111, 0x1111}, {0xCCCC, 0xCCCC, 0xFFFF}, {0x9999, 0x9999, 0xFFFF},
    {0x6666, 0x6666, 0xCCCC}, {0x3333, 0x3333, 0x9999},
};

// Keeps the low 16 bits and does not clamp: 65535 stays as it is, 65536 becomes 0.
UInt16 Channel(long v) { return UInt16(static_cast<unsigned long>(v)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ReadHex(const std::string& text, RGBColor& out) {
    std::string digits;
    // Starts after the # and drops white space, so the digits may be spaced out in the long form.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!ascii::IsSpace(static_cast<unsigned char>(text[i])))
            digits += text[i];
    UInt16 channels[3];
    // The form is chosen by the length of the raw text, spaces included. "#f80" gives 0xFF00,
    // 0x8800, 0, while "#ff8800" gives 0xFFFF, 0x8888, 0.
    if (text.size() == 4) {
        // The short form: one digit a channel, as the high byte dd.
        for (int i = 0; i < 3; ++i) {
            const int d = std::size_t(i) < digits.size() ? HexDigit(digits[std::size_t(i)]) : -1;
            if (d < 0)
                return false;
            channels[i] = UInt16((d * 0x11) << 8);
        }
    } else {
        // A pair a channel, the byte in both halves; a pair counts as far as its leading
        // hexadecimal digits go, and one without any is not read.
        for (int i = 0; i < 3; ++i) {
            const std::size_t at = std::size_t(i) * 2;
            const int hi = at < digits.size() ? HexDigit(digits[at]) : -1;
            if (hi < 0)
                return false;
            const int lo = at + 1 < digits.size() ? HexDigit(digits[at + 1]) : -1;
            // A lone digit counts as the whole byte: in "#ff88f" the last channel is 0x0F, stored
            // as 0x0F0F.
            const int byte = lo < 0 ? hi : hi * 16 + lo;
            channels[i] = UInt16(byte * 0x101);
        }
    }
    out = RGBColor{channels[0], channels[1], channels[2]};
    return true;
}

// Numbers of "hsv(" and "rgb(": three of them, one separator character after each of the
// first two, white space allowed before each; false when one has no digit at all.
template <typename Number, typename Parse>
bool ReadTriple(const std::string& text, Number (&out)[3], Parse parse) {
    // Skips the four characters of the prefix, which the caller must already have matched.
    const char* p = text.data() + 4;
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        while (p < end && ascii::IsSpace(static_cast<unsigned char>(*p)))
            ++p;
        const char* next = parse(p, end, out[i]);
        if (next == nullptr)
            return false;
        p = next;
        // Any single character passes as the separator. In "rgb(1 ,2,3)" the space is taken for
        // it, the comma then stands where a digit should, and the text is refused. Nothing after
        // the third number is looked at.
        if (i < 2) {
            if (p >= end)
                return false;
            ++p;
        }
    }
    return true;
}

const char* ParseDouble(const char* p, const char* end, double& out) {
    // std::from_chars does not accept a leading plus sign, so it is stepped over here. A number
    // out of range for a double is refused.
    if (p < end && *p == '+')
        ++p;
    const auto r = std::from_chars(p, end, out);
    return r.ec == std::errc() ? r.ptr : nullptr;
}

// Unsigned, wrapping as a 32-bit count does.
const char* ParseUnsigned(const char* p, const char* end, std::uint32_t& out) {
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    std::uint32_t v = 0;
    const char* start = p;
    while (p < end && *p >= '0' && *p <= '9')
        v = v * 10 + std::uint32_t(*p++ - '0');
    if (p == start)
        return nullptr;
    out = negative ? std::uint32_t(0u - v) : v;
    return p;
}

} // namespace

PColor::PColor() : mRGB{0, 0, 0} {}

PColor::PColor(unsigned long r, unsigned long g, unsigned long b)
    : mRGB{UInt16(r), UInt16(g), UInt16(b)} {}

PColor::PColor(const RGBColor& rgb) : mRGB(rgb) {}

// White is what remains when the text cannot be read, and also for "transparent", which FromString
// accepts without writing a colour.
PColor::PColor(const std::string& text) : mRGB{0xFFFF, 0xFFFF, 0xFFFF} { FromString(text, mRGB); }

PColor& PColor::operator=(const RGBColor& rgb) {
    mRGB = rgb;
    // RGBColor carries no alpha, so the old one is dropped rather than applied to the new colour.
    mAlpha = 1.0;
    return *this;
}

PColor PColor::White() { return PColor(0xFFFF, 0xFFFF, 0xFFFF); }
PColor PColor::Black() { return PColor(0, 0, 0); }

PColor PColor::Gray(int n) {
    if (n < 0 || n > 19)
        n = 0;
    return PColor(kGrays[n][0], kGrays[n][1], kGrays[n][2]);
}

PColor PColor::GetForeground() { return impl->GetForeground(); }
PColor PColor::GetBackground() { return impl->GetBackground(); }
PColor PColor::PickColor() { return Black().Pick(); }

// Alpha counts too, so equal channels with different opacity are different colours.
bool PColor::operator==(const PColor& o) const {
    return mRGB.red == o.mRGB.red && mRGB.green == o.mRGB.green && mRGB.blue == o.mRGB.blue &&
           mAlpha == o.mAlpha;
}

void PColor::Blend() const { impl->Blend(); }
void PColor::NoBlend() const { impl->NoBlend(); }
void PColor::Overlay() const { impl->Overlay(); }

PColor PColor::Darker(double f) const {
    double h, s, v;
    ToHSV(h, s, v);
    // Hue and saturation stay and the value is divided: f of 0 changes nothing and f of 1 halves
    // it. A grey's hue of -1 does no harm, since HSV ignores hue at saturation 0.
    PColor c = HSV(h, s, v / (f + 1));
    c.mAlpha = mAlpha;
    return c;
}

PColor PColor::Lighter(double f) const {
    double h, s, v;
    ToHSV(h, s, v);
    // Saturation shrinks and the value moves toward 100. With f of 1, saturation 80 and value 60
    // become 40 and 80.
    return HSV(h, s / (f + 1), 100 - (100 - v) / (f + 1));
}

PColor PColor::Darken() const { return PColor(mRGB.red >> 1, mRGB.green >> 1, mRGB.blue >> 1); }

void PColor::Foreground() const { RGBForeColor(&mRGB); }
void PColor::Background() const { RGBBackColor(&mRGB); }
void PColor::Opaque() const { impl->Opaque(*this); }

// Meant for factors from 0 to 1, as Channel does not clamp: 0.5 takes 65535 to 32767.
PColor PColor::Fade(double f) const {
    return PColor(Channel(platform::Truncate(mRGB.red * f)),
                  Channel(platform::Truncate(mRGB.green * f)),
                  Channel(platform::Truncate(mRGB.blue * f)));
}

std::string PColor::AsString() const { return ToString(mRGB); }

PColor PColor::Pick() const { return impl->Pick(*this); }

bool PColor::Choose(PColor& chosen) const { return impl->Choose(*this, chosen); }

PColor PColor::Mix(const PColor& other) const { return Mix(other, 0.5); }

// The weight is this colour's share: 1 gives this colour and 0 the other. With 0.25, channels
// 40000 and 20000 mix to 25000.
PColor PColor::Mix(const PColor& other, double w) const {
    auto mix = [w](UInt16 a, UInt16 b) { return Channel(platform::Round(w * a + (1 - w) * b)); };
    return PColor(mix(mRGB.red, other.mRGB.red), mix(mRGB.green, other.mRGB.green),
                  mix(mRGB.blue, other.mRGB.blue));
}

void PColor::Stroke(DC* dc, double alpha) const {
    if (!dc || !dc->GetCG())
        return;
    dc->GetCG()->SetRGBStrokeColor(CGFloat(mRGB.red / 65536.0), CGFloat(mRGB.green / 65536.0),
                                   CGFloat(mRGB.blue / 65536.0), CGFloat(alpha));
    // The DC is told the colour as well; it receives this object with its own mAlpha, not the
    // alpha argument.
    dc->Stroke(*this);
}

void PColor::Fill(DC* dc, double alpha) const {
    if (!dc || !dc->GetCG())
        return;
    dc->GetCG()->SetRGBFillColor(CGFloat(mRGB.red / 65536.0), CGFloat(mRGB.green / 65536.0),
                                 CGFloat(mRGB.blue / 65536.0), CGFloat(alpha));
}

void PColor::Stroke(DC* dc) const { Stroke(dc, mAlpha); }
void PColor::Fill(DC* dc) const { Fill(dc, mAlpha); }

// Hue comes out from 0 up to 360, or -1 for a grey; saturation and value run from 0 to 100.
// Channels 65535, 32768, 0 give a hue of about 30 with both others at 100.
void PColor::ToHSV(double& h, double& s, double& v) const {
    const double r = mRGB.red / 65535.0, g = mRGB.green / 65535.0, b = mRGB.blue / 65535.0;
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    v = max;
    const double d = max - min;
    if (d == 0) {
        // Black and every other grey: no hue.
        s = 0;
        h = -1;
    } else {
        // The division is sound because max exceeds min here and so cannot be 0.
        s = d / max;
        if (max == r)
            h = (g - b) / d;
        else if (max == g)
            h = 2 + (b - r) / d;
        else
            h = 4 + (r - g) / d;
        h *= 60;
        // Only the red case goes negative, when blue exceeds green: red 1, green 0, blue 0.5 gives
        // -30, which becomes 330.
        if (h < 0)
            h += 360;
    }
    s *= 100;
    v *= 100;
}

PColor PColor::HSV(double h, double s, double v) {
    // Into [0, 360) by whole turns, however far out the hue is.
    h = std::isfinite(h) ? std::fmod(h, 360.0) : 0.0;
    // std::fmod keeps the sign, so -30 arrives here and becomes 330.
    if (h < 0)
        h += 360;
    // A tiny negative hue plus 360 can round to exactly 360, which belongs at 0.
    if (h >= 360)
        h = 0;
    s /= 100;
    v /= 100;
    auto channel = [](double x) { return Channel(std::lround(x * 65535)); };
    if (s == 0)
        return PColor(channel(v), channel(v), channel(v));
    const int i = std::min(int(std::floor(h / 60)), 5);
    // How far the hue lies into its 60 degree sector: q falls and t rises with it, while p is the
    // lowest channel. Hue 30 at full saturation and value has sector 0, f 0.5, p 0 and t 0.5,
    // giving 1, 0.5, 0.
    const float f = float(h / 60 - i);
    const float fv = float(v);
    const float p = float(v * (1 - s)), q = float(v * (1 - s * f)),
                t = float(v * (1 - s * (1 - f)));
    float r, g, b;
    switch (i) {
    case 0:
        r = fv, g = t, b = p;
        break;
    case 1:
        r = q, g = fv, b = p;
        break;
    case 2:
        r = p, g = fv, b = t;
        break;
    case 3:
        r = p, g = q, b = fv;
        break;
    case 4:
        r = t, g = p, b = fv;
        break;
    default:
        r = fv, g = p, b = q;
        break;
    }
    // A value above 100 pushes channels past 1. Dividing all three by the largest keeps their
    // proportions, where Channel would wrap: 2, 1, 1 becomes 1, 0.5, 0.5.
    const float m = std::max({1.0f, r, g, b});
    if (m > 1) {
        r /= m;
        g /= m;
        b /= m;
    }
    return PColor(channel(r), channel(g), channel(b));
}

ATSURGBAlphaColor PColor::AsATSURGBAlphaColor() const {
    return ATSURGBAlphaColor{float(mRGB.red / 65536.0), float(mRGB.green / 65536.0),
                             float(mRGB.blue / 65536.0), float(mAlpha)};
}

// The caller owns the new colour and releases it, as Gradient::Draw does. Dividing by 65535 makes
// a full channel exactly 1.
CGColor* PColor::CreateCGColorRef() const {
    const CGFloat c[4] = {CGFloat(mRGB.red / 65535.0), CGFloat(mRGB.green / 65535.0),
                          CGFloat(mRGB.blue / 65535.0), CGFloat(mAlpha)};
    return new CGColor(DefaultColorSpace(), c);
}

// Made on first use and then shared, so callers borrow it and must not release it.
CGColorSpace* PColor::DefaultColorSpace() {
    if (!defaultColorSpace)
        defaultColorSpace = CGColorSpace::CreateGenericRGB();
    return defaultColorSpace;
}

std::string PColor::ToString(const RGBColor& rgb) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out = "#";
    for (UInt16 c : {rgb.red, rgb.green, rgb.blue}) {
        // Only the high byte of a channel is written, so 0x1234 becomes "12" and reads back as
        // 0x1212.
        out += kDigits[(c >> 12) & 0xF];
        out += kDigits[(c >> 8) & 0xF];
    }
    return out;
}

bool PColor::FromString(const std::string& text, RGBColor& out) {
    if (text.empty())
        return false;
    if (text[0] == '#')
        return ReadHex(text, out);
    // The prefix must be all capitals or all lower case; "Rgb(" is not recognised.
    const std::string head = text.substr(0, 4);
    if (head == "HSV(" || head == "hsv(") {
        double n[3];
        if (!ReadTriple(text, n, ParseDouble))
            return false;
        out = HSV(n[0], n[1], n[2]).mRGB;
        return true;
    }
    if (head == "RGB(" || head == "rgb(") {
        std::uint32_t n[3];
        if (!ReadTriple(text, n, ParseUnsigned))
            return false;
        // The number fills the high byte only, so 255 gives 0xFF00. Bits above the low eight are
        // lost: 256 reads as 0.
        out = RGBColor{UInt16(n[0] << 8), UInt16(n[1] << 8), UInt16(n[2] << 8)};
        return true;
    }
    // Succeeds without touching out, so the caller keeps the colour it had there.
    return text == "transparent";
}
