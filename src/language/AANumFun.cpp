/*
 * Evaluates the numeric functions: a shared Get reads the argument as a double and passes it
 * through the virtual Compute, while AAMod reads two whole numbers by itself.
 */
#include "language/AANumFun.h"

#include "foundation/RandomIndex.h"
#include "language/ArgumentChain.h"

#include <cmath>

std::string AANumFun::Get(Node* note, const std::string& attribute,
                          std::vector<std::string>& groups) {
    // A missing argument counts as 0, so the cosine of nothing is 1.
    const double x = mValue ? ReadDouble(mValue->Get(note, attribute, groups)) : 0;
    return WriteNumber(Compute(x));
}

double AALog::Compute(double x) { return std::log(x); }
double AASqrt::Compute(double x) { return std::sqrt(x); }
double AAAbs::Compute(double x) { return std::fabs(x); }
double AACos::Compute(double x) { return std::cos(x); }
double AASin::Compute(double x) { return std::sin(x); }
double AATan::Compute(double x) { return std::tan(x); }
double AAArcTan::Compute(double x) { return std::atan(x); }
double AARadians::Compute(double x) { return x * 3.1415927 / 180; }
double AARound::Compute(double x) { return std::round(x); }
// The divisor is made a double so that the quotient keeps its fraction.
double AARand::Compute(double) { return RandomIndex::Draw() / double(RandomIndex::kLargestDraw); }

std::string AAMod::Get(Node* note, const std::string& attribute, std::vector<std::string>& groups) {
    const ArgumentChain args(mValue.get(), 2);
    if (!args[0])
        return "0";
    const long dividend = args[0]->GetNum(note, attribute, groups);
    if (!args[1])
        return "0";
    const long divisor = args[1]->GetNum(note, attribute, groups);
    // Every remainder by -1 is 0; computing it for the most negative number traps.
    if (divisor == 0 || divisor == -1)
        return "0";
    // The sign follows the dividend: -7 and 3 give -1, while 7 and -3 give 1.
    return std::to_string(dividend % divisor);
}
