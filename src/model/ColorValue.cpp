/*
 * Turns a colour's text into its export form and a truth value, and orders colours by their XML
 * texts.
 */
#include "model/ColorValue.h"

#include "hypertext/Hypertext.h"

std::string ColorValue::AsExportString(const std::string&, Hypertext* hypertext) const {
    RGBColor colour{0, 0, 0};
    if (!mText.empty() && !PColor::FromString(mText, colour) && hypertext != nullptr)
        colour = hypertext->TranslateColor(mText).GetRGBColor();
    return PColor::ToString(colour);
}

bool ColorValue::AsBoolean() const {
    if (mColor.Red() != 0 || mColor.Green() != 0 || mColor.Blue() != 0)
        return true;
    return !(mText.empty() || mText == "black" || mText == "Black" || mText == "normal");
}

int ColorValue::compare(const Value* other) const {
    // The sign is turned round, so "a" compared with "b" gives 1 and "b" comes first.
    const int order = AsXML().compare(other->AsXML());
    return order > 0 ? -1 : (order < 0 ? 1 : 0);
}
