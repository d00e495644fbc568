/*
 * Builds colours from numbers and reads or changes their components for the expression language.
 * Each evaluation walks the argument chain held in mValue. The component functions share one Get,
 * which resolves the colour, splits it into hue, saturation and value, and leaves the reading or
 * rebuilding to the hooks Component and Changed. A second argument is what turns a reading into a
 * change.
 */
#include "language/AAColorFunctions.h"

#include "language/ArgumentChain.h"
#include "model/Node.h"
#include "platform/PColor.h"

#include <cmath>

std::string AARGB::Get(Node* note, const std::string& attribute, std::vector<std::string>& groups) {
    const ArgumentChain args(mValue.get(), 3);
    UInt16 channels[3] = {0, 0, 0};
    for (std::size_t i = 0; i < 3 && args[i]; ++i) {
        // Unsigned, so that the wrap into the 16-bit channel is the same for any number.
        const unsigned long n =
            static_cast<unsigned long>(args[i]->GetNum(note, attribute, groups));
        // The number goes into the high byte of the channel: 255 gives 65280, while 300 gives
        // 76800, which wraps to 11264, the same as 44.
        channels[i] = UInt16(n * 256);
    }
    return PColor::ToString(RGBColor{channels[0], channels[1], channels[2]});
}

std::string AAColorComponent::Get(Node* note, const std::string& attribute,
                                  std::vector<std::string>& groups) {
    const ArgumentChain args(mValue.get(), 2);
    if (!args[0])
        return {};
    const PColor colour = ColorOf(note, args[0]->Get(note, attribute, groups));
    double hue = 0, saturation = 0, value = 0;
    colour.ToHSV(hue, saturation, value);
    if (!args[1])
        return WriteNumber(Component(hue, saturation, value));
    const long n = args[1]->GetNum(note, attribute, groups);
    return Changed(hue, saturation, value, n).AsString();
}

PColor AAColorComponent::ColorOf(Node* note, const std::string& text) {
    if (note)
        return note->TranslateColor(text);
    RGBColor rgb = PColor::Black().GetRGBColor();
    PColor::FromString(text, rgb);
    return PColor(rgb);
}

double AABrightness::Component(double, double, double value) const { return std::round(value); }

// Here n scales the present value instead of replacing it: 80 with n at 50 gives 40, and n at 100
// leaves it as it was.
PColor AABrightness::Changed(double hue, double saturation, double value, long n) const {
    return PColor::HSV(hue, saturation, value * double(n) / 100);
}

double AASaturation::Component(double, double saturation, double) const { return saturation; }

PColor AASaturation::Changed(double hue, double, double value, long n) const {
    return PColor::HSV(hue, double(n), value);
}

double AAHue::Component(double hue, double, double) const { return hue; }

PColor AAHue::Changed(double, double saturation, double value, long n) const {
    return PColor::HSV(double(n), saturation, value);
}
