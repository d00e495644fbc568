#pragma once
// A rectangle value, written in the rectangle's text form.

#include "model/Value.h"

class RectValue : public Value {
public:
    explicit RectValue(const Rect& rect) : mRect(rect) {}

    std::string AsString() const override;
    Rect AsRect() const override { return mRect; }
    using Value::compare;
    // Edge by edge: top, left, right, bottom.
    int compare(const Value* other) const override;

protected:
    ~RectValue() override = default;

private:
    Rect mRect;
};
