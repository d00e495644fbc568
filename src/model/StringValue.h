#pragma once
// A text value, which also parses itself, once, as an action or as an expression when asked
// to; and the counted form of it that the shared empty string takes.

#include "model/Value.h"

class StringValue : public Value {
public:
    // The text unchanged; the empty text gives the shared empty string.
    static const Value* CreateFor(const std::string& text);

    // The same text, never read again as a tagged value of another kind.
    const Value* Clone() const override { return new StringValue(mText); }
    std::string AsString() const override { return mText; }
    const std::string* KeptText() const override { return &mText; }
    SInt32 AsLong() const override { return ReadLong(mText); }
    UInt32 AsUnsignedLong() const override { return ReadUnsigned(mText); }
    double AsDouble() const override { return ReadDouble(mText); }
    bool AsBoolean() const override;
    Action* AsAgentAction(Hypertext* hypertext) const override;
    std::string EvaluateFor(const Node* note) const override;
    using Value::compare;
    // Compares the transformed texts, then, when those are equal, the texts themselves.
    int compare(const Value* other, Transformer* transform) const override;

    explicit StringValue(std::string text) : mText(std::move(text)) {}

protected:
    ~StringValue() override;

private:
    // The action and the expression parsed from the text, made when first asked for.
    struct Parsed;
    struct ParsedTable;
    Parsed& ParsedForms() const;

    // The text alone: there are several values a note, and few are ever parsed, so what
    // parsing makes is kept aside.
    std::string mText;
};

class CountedStringValue : public StringValue {
public:
    explicit CountedStringValue(std::string text) : StringValue(std::move(text)) {}

    const Value* Clone() const override;
    void Delete() const override;

private:
    ValueCount mCount;
};
