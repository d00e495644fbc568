#pragma once
// The last value a computed attribute answered: it stays valid until the next answer
// replaces it, and goes with the attribute.

class Value;

class KeptValue {
public:
    KeptValue() = default;
    KeptValue(const KeptValue&) = delete;
    KeptValue& operator=(const KeptValue&) = delete;
    ~KeptValue();

    // Releases the value kept before and keeps this one.
    const Value* Keep(const Value* value) const;

private:
    mutable const Value* mValue = nullptr;
};
