/*
 * Writes a rectangle through SRect's text form and orders two by the first edge that differs,
 * ignoring later edges.
 */
#include "model/RectValue.h"

#include "platform/SRect.h"

std::string RectValue::AsString() const { return SRect(mRect).ToString(); }

int RectValue::compare(const Value* other) const {
    const Rect theirs = other->AsRect();
    for (auto edge : {&Rect::top, &Rect::left, &Rect::right, &Rect::bottom})
        if (int order = Order(mRect.*edge, theirs.*edge))
            return order;
    return 0;
}
