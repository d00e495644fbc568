#pragma once
// The infix operators. Each first decides from its operands' value types whether to work on
// numbers, strings, booleans, dates or sets, then applies its form for that kind. Chains of
// operators nest to the left; their kinds and values are worked out along the chain in loops,
// so neither the cost nor the depth of the stack grows faster than the chain.

#include "language/AAValue.h"

#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <optional>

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
    // Kept up to date as operands are set: the parser sets a node's operands before the node
    // becomes an operand itself.
    bool IsValid() const override { return mValid; }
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
    virtual std::int64_t ComputeDate(Node* note, const std::string& attribute,
                                     std::vector<std::string>& groups);
    virtual std::string ComputeSet(Node* note, const std::string& attribute,
                                   std::vector<std::string>& groups);
    virtual std::string ComputeString(Node* note, const std::string& attribute,
                                      std::vector<std::string>& groups);

protected:
    // Whether the form for the kind reads the left operand, and reads it before anything else
    // it evaluates (after BeforeLeft).
    virtual bool ReadsLeft(int kind) const;
    // Whether Get has a form for the kind at all.
    static bool HasForm(int kind);
    // What the form for the kind evaluates before its left operand.
    virtual void BeforeLeft(Node*, const std::string&, std::vector<std::string>&, int) {}
    void TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) override;
    STime LeftDate(Node* note, const std::string& attribute, std::vector<std::string>& groups);
    STime RightDate(Node* note, const std::string& attribute, std::vector<std::string>& groups);
    std::string LeftValue(Node* note, const std::string& attribute,
                          std::vector<std::string>& groups);
    std::string RightValue(Node* note, const std::string& attribute,
                           std::vector<std::string>& groups);

    std::unique_ptr<AAValue> mLeft;
    std::unique_ptr<AAValue> mRight;

private:
    // Held in place for the short chains of most expressions, which every note evaluates.
    using Chain = boost::container::small_vector<AABinaryOperator*, 8>;
    using ChainKinds = boost::container::small_vector<int, 8>;
    // This node and the operators down its left side, this one first.
    Chain LeftChain();
    // The kind of each node of the chain, from the bottom up.
    static ChainKinds Kinds(const Chain& chain, Node* note);
    static int Combine(int left, int right);
    // The form for the kind, applied.
    std::string Apply(int kind, Node* note, const std::string& attribute,
                      std::vector<std::string>& groups);

    bool mValid = false;
    // The value already worked out for this node as the left operand of the one above.
    std::optional<std::string> mSupplied;
};

class AAPlus : public AABinaryOperator {
public:
    using AABinaryOperator::AABinaryOperator;
    int Priority() const override { return 3; }
    double Compute(Node*, const std::string&, std::vector<std::string>&) override;
    std::int64_t ComputeDate(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeSet(Node*, const std::string&, std::vector<std::string>&) override;

protected:
    bool ReadsLeft(int kind) const override;
};

class AAMinus : public AABinaryOperator {
public:
    using AABinaryOperator::AABinaryOperator;
    int Priority() const override { return 3; }
    double Compute(Node*, const std::string&, std::vector<std::string>&) override;
    // A difference in days, or a date moved back by a relative text.
    std::int64_t ComputeDate(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeSet(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeString(Node*, const std::string&, std::vector<std::string>&) override;

protected:
    bool ReadsLeft(int kind) const override;
    // A date moved back by a text reads the text first.
    void BeforeLeft(Node*, const std::string&, std::vector<std::string>&, int kind) override;

private:
    std::optional<std::string> mRightRead;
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

protected:
    bool ReadsLeft(int kind) const override;
};

class AAEqual : public AAComparison {
public:
    using AAComparison::AAComparison;
    double Compute(Node*, const std::string&, std::vector<std::string>&) override;
    bool ComputeBoolean(Node*, const std::string&, std::vector<std::string>&) override;
    std::int64_t ComputeDate(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeSet(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeString(Node*, const std::string&, std::vector<std::string>&) override;

protected:
    bool ReadsLeft(int kind) const override { return HasForm(kind); }
};

// "!=", "<", "<=", ">", ">=": numbers and strings compared as the operator says.
#define QF_COMPARISON(Class)                                                                       \
    class Class : public AAComparison {                                                            \
    public:                                                                                        \
        using AAComparison::AAComparison;                                                          \
        double Compute(Node*, const std::string&, std::vector<std::string>&) override;             \
        std::int64_t ComputeDate(Node*, const std::string&, std::vector<std::string>&) override;   \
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
    std::int64_t ComputeDate(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeSet(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeString(Node*, const std::string&, std::vector<std::string>&) override;

protected:
    bool ReadsLeft(int kind) const override { return HasForm(kind); }
};

class AAAnd : public AABinaryOperator {
public:
    using AABinaryOperator::AABinaryOperator;
    int Priority() const override { return 0; }
    double Compute(Node*, const std::string&, std::vector<std::string>&) override;
    bool ComputeBoolean(Node*, const std::string&, std::vector<std::string>&) override;
    std::int64_t ComputeDate(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeSet(Node*, const std::string&, std::vector<std::string>&) override;
    std::string ComputeString(Node*, const std::string&, std::vector<std::string>&) override;

protected:
    bool ReadsLeft(int kind) const override { return HasForm(kind); }
};
