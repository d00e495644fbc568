#pragma once
// A colour value: the text it was made from, kept as written, and the colour it stands for.

#include "model/Value.h"
#include "platform/PColor.h"

class ColorValue : public Value {
public:
    ColorValue(std::string text, const PColor& colour) : mColor(colour), mText(std::move(text)) {}

    const Value* Clone() const override { return new ColorValue(mText, mColor); }
    std::string AsString() const override { return mText; }
    // The colour the text names, a document's named colours included, in "#" form.
    std::string AsExportString(const std::string& format, Hypertext* hypertext) const override;
    SInt32 AsLong() const override { return 1; }
    UInt32 AsUnsignedLong() const override { return 1; }
    // Black is false only when written as nothing, "black", "Black" or "normal".
    bool AsBoolean() const override;
    PColor AsColor() const override { return mColor; }
    using Value::compare;
    // The texts in reverse order.
    int compare(const Value* other) const override;

protected:
    ~ColorValue() override = default;

private:
    PColor mColor;
    std::string mText;
};
