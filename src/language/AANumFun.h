#pragma once
// The numeric functions: ten of one number ("log", "sqrt", "abs", "cos", "sin", "tan",
// "atan", "radians", "round", "rand"), each reading its argument's text as a double and
// writing the result as the stream writes it, and "mod", the remainder of two whole numbers.

#include "language/AAUnaryOperator.h"

class AANumFun : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    int Priority() const override { return 9997; }
    int AttributeType(Node*) override { return 2; }
    virtual double Compute(double x) { return x; }
};

#define QF_NUMERIC_FUNCTION(Class)                                                                 \
    class Class : public AANumFun {                                                                \
    public:                                                                                        \
        using AANumFun::AANumFun;                                                                  \
        double Compute(double x) override;                                                         \
    };
QF_NUMERIC_FUNCTION(AALog)
QF_NUMERIC_FUNCTION(AASqrt)
QF_NUMERIC_FUNCTION(AAAbs)
QF_NUMERIC_FUNCTION(AACos)
QF_NUMERIC_FUNCTION(AASin)
QF_NUMERIC_FUNCTION(AATan)
QF_NUMERIC_FUNCTION(AAArcTan)
// Degrees to radians, by the eight-digit value of pi that stored results were computed with.
QF_NUMERIC_FUNCTION(AARadians)
// Halves away from zero.
QF_NUMERIC_FUNCTION(AARound)
// From 0 to 1, both reached; the argument is not used. Draws from the one generator that
// every random choice of the program shares, so that a seed fixes them all.
QF_NUMERIC_FUNCTION(AARand)
#undef QF_NUMERIC_FUNCTION

class AAMod : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    // The remainder of truncating division, with the sign of the first number; "0" without a
    // divisor or by 0.
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
};
