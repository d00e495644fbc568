/*
 * Supplies what the numeric group codes share and leaves the number itself to Compute in a derived
 * class. A result other than zero counts as true. The value is set back to 0 before each Compute,
 * so nothing carries over from the note before.
 */
#include "export/codes/MarkupGroupNumeric.h"

#include "export/codes/LeadingInteger.h"
#include "model/Node.h"
#include "model/NodeVector.h"

#include <algorithm>
#include <charconv>
#include <cmath>

MarkupGroupNumeric::MarkupGroupNumeric(const std::string& name, const std::string& arguments)
    : MarkupGroup(name, arguments) {
    if (mItems.size() > 2)
        mPrecisionText = mItems.at(2);
}

bool MarkupGroupNumeric::Eval(const Node* node, const ExportTemplate* tmpl) {
    mValue = 0.0;
    return Compute(node, tmpl) != 0.0;
}

std::string MarkupGroupNumeric::ExportValue(const Node* node, const ExportTemplate* tmpl) {
    // The precision is evaluated for each note and may depend on it. Text without a leading
    // integer leaves the precision as it stands; 25 is cut to 17.
    if (!mPrecisionText.empty())
        if (const std::optional<int> precision =
                LeadingInteger(EvaluateArgument(mPrecisionText, node, tmpl)))
            mPrecision = std::clamp(*precision, 0, kMostDigits);
    mValue = 0.0;
    return Fixed(Compute(node, tmpl), mPrecision);
}

std::string MarkupGroupNumeric::Fixed(double value, int digits) {
    // Held to the range here too, since Fixed is public and may be called with digits not yet
    // clamped.
    digits = std::clamp(digits, 0, kMostDigits);
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
    // The largest double written in full has 309 digits before the point.
    char text[400];
    // A sign, 309 digits, the point and 17 decimals make 328 characters, so the buffer holds any
    // finite value. Unlike printf, to_chars ignores the locale.
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, digits);
    return error == std::errc() ? std::string(text, end) : std::string();
}

// True means that mValue now holds the note's own number; false, also given without a note, leaves
// mValue untouched.
bool MarkupGroupNumeric::OwnValue(const Node* node, const ConstNodeVector& group) {
    if (!group.empty() || node == nullptr)
        return false;
    mValue = node->GetDouble(mAttribute);
    return true;
}
