#pragma once
// Owns an attribute value for a test's scope, releasing it as the value protocol says.

#include "model/Value.h"

struct HeldValue {
    explicit HeldValue(const Value* v) : value(v) {}
    ~HeldValue() {
        if (value)
            value->Delete();
    }
    HeldValue(const HeldValue&) = delete;
    HeldValue& operator=(const HeldValue&) = delete;
    const Value* operator->() const { return value; }
    template <typename Kind> bool Is() const { return dynamic_cast<const Kind*>(value) != nullptr; }
    const Value* value;
};
