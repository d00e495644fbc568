#pragma once
// The colour functions: "rgb" builds a colour from three channels, and "brightness",
// "saturation" and "hue" read a component of a colour, or give the colour with it changed.
// Colours travel as "#rrggbb" texts; named colours are the document's, through the note.

#include "language/AAUnaryOperator.h"

class PColor;

class AARGB : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    // Each channel taken modulo 256.
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
};

// A component of the colour in hue (degrees), saturation and value (percent).
class AAColorComponent : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;

    // The colour a text stands for in the note's document; without a note, the colour forms
    // alone, so a name reads as black.
    static PColor ColorOf(Node* note, const std::string& text);

protected:
    virtual double Component(double hue, double saturation, double value) const = 0;
    virtual PColor Changed(double hue, double saturation, double value, long n) const = 0;
};

class AABrightness : public AAColorComponent {
public:
    using AAColorComponent::AAColorComponent;

protected:
    // Rounded, halves away from zero.
    double Component(double hue, double saturation, double value) const override;
    // n is a percentage of the present brightness.
    PColor Changed(double hue, double saturation, double value, long n) const override;
};

class AASaturation : public AAColorComponent {
public:
    using AAColorComponent::AAColorComponent;

protected:
    double Component(double hue, double saturation, double value) const override;
    PColor Changed(double hue, double saturation, double value, long n) const override;
};

class AAHue : public AAColorComponent {
public:
    using AAColorComponent::AAColorComponent;

protected:
    double Component(double hue, double saturation, double value) const override;
    PColor Changed(double hue, double saturation, double value, long n) const override;
};
