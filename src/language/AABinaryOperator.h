#pragma once
// The infix operators. Each first decides from its operands' value types whether to work on
// numbers, strings, booleans, dates or sets, then applies its form for that kind.

#include "language/AAValue.h"

#include <cstdint>

class AABinaryOperator : public AAValue {
public:
    AABinaryOperator(AAValue* left, AAValue* right);
    ~AABinaryOperator() override;

    // Evaluated for target and stored into its attribute.
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    AAValue* Left() const override { return mLeft.get(); }
    AAValue* Right() const override { return mRight.get(); }
    void SetLeft(AAValue* value) override;
    void SetRight(AAValue* value) override;
    bool IsValid() const override;
    long GetNum(Node* note, const std::string& attribute,
                std::vector<std::string>& groups) override;
    // The kind of operation for note.
    int AttributeType(Node* note) override;

    virtual double Eval(AAValue* v, Node* note, const std::string& attribute,
                        std::vector<std::string>& groups);
    virtual bool EvalBoolean(AAValue* v, Node* note, const std::string& attribute,
                             std::vector<std::string>& groups);
    virtual double Compute(Node* note, const std::string& attribute,
                           std::vector<std::string>& groups);
    virtual bool ComputeBoolean(Node* note, const std::string& attribute,
                                std::vector<std::string>& groups);
    virtual std::uint32_t ComputeDate(Node* note, const std::string& attribute,
                                      std::vector<std::string>& groups);
    virtual std::string ComputeSet(Node* note, const std::string& attribute,
                                   std::vector<std::string>& groups);
    virtual std::string ComputeString(Node* note, const std::string& attribute,
                                      std::vector<std::string>& groups);

protected:
    // Whether the last ComputeDate answered a signed difference in days, not a time.
    virtual bool DateIsDifference() const { return false; }
    STime LeftDate(Node* note, const std::string& attribute, std::vector<std::string>& groups);
    STime RightDate(Node* note, const std::string& attribute, std::vector<std::string>& groups);
    std::string LeftValue(Node* note, const std::string& attribute,
                          std::vector<std::string>& groups);
    std::string RightValue(Node* note, const std::string& attribute,
                           std::vector<std::string>& groups);

    std::unique_ptr<AAValue> mLeft;
    std::unique_ptr<AAValue> mRight;
};

class AAPlus : public AABinaryOperator {
public:
    using AABinaryOperator::AABinaryOperator;
    int Priority() const override { return 3; }
    double Compute(Node*, const std::string&, std::vector<std::string>&) override;
    std::uint32_t ComputeDate(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeSet(Node*, const std::string&, std::vector<std::string>&) override;
};

class AAMinus : public AABinaryOperator {
public:
    using AABinaryOperator::AABinaryOperator;
    int Priority() const override { return 3; }
    double Compute(Node*, const std::string&, std::vector<std::string>&) override;
    // A difference in days, or a date moved back by a relative text.
    std::uint32_t ComputeDate(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeSet(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeString(Node*, const std::string&, std::vector<std::string>&) override;

protected:
    bool DateIsDifference() const override { return mDifference; }

private:
    bool mDifference = false;
};

class AAMultiply : public AABinaryOperator {
public:
    // A repeated text longer than this is not made.
    static constexpr std::size_t kLongestRepeat = 1 << 24;

    using AABinaryOperator::AABinaryOperator;
    int Priority() const override { return 4; }
    double Compute(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeString(Node*, const std::string&, std::vector<std::string>&) override;
};

class AADivide : public AABinaryOperator {
public:
    using AABinaryOperator::AABinaryOperator;
    int Priority() const override { return 4; }
    double Compute(Node*, const std::string&, std::vector<std::string>&) override;
};

// The comparisons answer booleans whatever the attribute computed.
class AAComparison : public AABinaryOperator {
public:
    using AABinaryOperator::AABinaryOperator;
    int Priority() const override { return 2; }
    int ResultType(const Node*, const std::string&) const override { return 4; }
    bool ComputeBoolean(Node*, const std::string&, std::vector<std::string>&) override;
};

class AAEqual : public AAComparison {
public:
    using AAComparison::AAComparison;
    double Compute(Node*, const std::string&, std::vector<std::string>&) override;
    bool ComputeBoolean(Node*, const std::string&, std::vector<std::string>&) override;
    std::uint32_t ComputeDate(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeSet(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeString(Node*, const std::string&, std::vector<std::string>&) override;
};

// "!=", "<", "<=", ">", ">=": numbers and strings compared as the operator says.
#define QF_COMPARISON(Class)                                                                       \
    class Class : public AAComparison {                                                            \
    public:                                                                                        \
        using AAComparison::AAComparison;                                                          \
        double Compute(Node*, const std::string&, std::vector<std::string>&) override;             \
        std::uint32_t ComputeDate(Node*, const std::string&, std::vector<std::string>&) override;  \
        std::string ComputeString(Node*, const std::string&, std::vector<std::string>&) override;  \
    };
QF_COMPARISON(AANotEqual)
QF_COMPARISON(AALess)
QF_COMPARISON(AALessEqual)
QF_COMPARISON(AAGreater)
QF_COMPARISON(AAGreaterEqual)
#undef QF_COMPARISON

class AAOr : public AABinaryOperator {
public:
    using AABinaryOperator::AABinaryOperator;
    int Priority() const override { return 0; }
    double Compute(Node*, const std::string&, std::vector<std::string>&) override;
    bool ComputeBoolean(Node*, const std::string&, std::vector<std::string>&) override;
    std::uint32_t ComputeDate(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeSet(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeString(Node*, const std::string&, std::vector<std::string>&) override;
};

class AAAnd : public AABinaryOperator {
public:
    using AABinaryOperator::AABinaryOperator;
    int Priority() const override { return 0; }
    double Compute(Node*, const std::string&, std::vector<std::string>&) override;
    bool ComputeBoolean(Node*, const std::string&, std::vector<std::string>&) override;
    std::uint32_t ComputeDate(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeSet(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeString(Node*, const std::string&, std::vector<std::string>&) override;
};
