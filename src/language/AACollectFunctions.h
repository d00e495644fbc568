#pragma once
// The functions over a group of notes ("child", "descendant", "ancestor", "sibling", "all",
// each optionally relative to a designated note), and the tests of where a note stands in the
// tree relative to a designated note.

#include "foundation/ArgList.h"
#include "language/AALinkFunctions.h"

// A condition parsed on its first use and kept; a text that does not parse passes nothing.
class AACondition {
public:
    explicit AACondition(const std::string& text) : mText(text) {}
    bool Passes(Node* note, std::vector<std::string>& groups);
    const std::string& Text() const { return mText; }

private:
    std::string mText;
    bool mParsed = false;
    std::unique_ptr<AAValue> mValue;
};

// "collect(group, expression)": the argument list as written and the value node.
class AACollect : public AAValue {
public:
    AACollect(const ArgList& arguments, AAValue* expression);
    // Evaluated for the note whose attribute is assigned, and stored there.
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    int AttributeType(Node*) override { return 8; }
    AAValue* GetValue() const override { return mExpression.get(); }
    const ArgList& Arguments() const { return mArguments; }

    // The members of the group the designator names, in order; empty for an unknown word.
    static std::vector<Node*> Choose(const std::string& designator, Node* note);
    virtual bool Included(Node* member, std::vector<std::string>& groups);

protected:
    // The value of each member that is included, in group order.
    std::vector<std::string> Values(Node* note, std::vector<std::string>& groups);
    void TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) override;

    ArgList mArguments;
    std::unique_ptr<AAValue> mExpression;
    int mValueItem = 1; // the item the value expression was parsed from
};

class AASum : public AACollect {
public:
    using AACollect::AACollect;
    int AttributeType(Node*) override { return 2; }
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
};

class AASumIf : public AASum {
public:
    AASumIf(const ArgList& arguments, const std::string& condition, AAValue* expression);
    const std::string& Condition() const { return mCondition.Text(); }
    bool Included(Node* member, std::vector<std::string>& groups) override;

private:
    AACondition mCondition;
};

class AAAvgIf : public AASumIf {
public:
    using AASumIf::AASumIf;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
};

class AACollectIf : public AACollect {
public:
    AACollectIf(const ArgList& arguments, const std::string& condition, AAValue* expression);
    const std::string& Condition() const { return mCondition.Text(); }
    bool Included(Node* member, std::vector<std::string>& groups) override;

private:
    AACondition mCondition;
};

// "every(group, condition)": true for an empty group.
class AAEvery : public AACollect {
public:
    // Surrounding quotes of the condition are removed.
    AAEvery(const ArgList& arguments, const std::string& condition);
    const std::string& Condition() const { return mCondition.Text(); }
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    virtual bool Test(Node* member, std::vector<std::string>& groups);

private:
    AACondition mCondition;
};

class AAAny : public AAEvery {
public:
    using AAEvery::AAEvery;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
};

// "first(container [, count])": whether the note is among the container's first children.
// A count, once given, stays for later evaluations of the same node.
class AAFirst : public AAUnaryWithTarget {
public:
    using AAUnaryWithTarget::AAUnaryWithTarget;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    virtual bool Test(const Node* note, const Node* container, int count) const;

protected:
    int mCount = 1;
};

class AALast : public AAFirst {
public:
    using AAFirst::AAFirst;
    bool Test(const Node* note, const Node* container, int count) const override;
};

// The tree tests below take the designator as their only argument.
class AATreeTest : public AAUnaryWithTarget {
public:
    using AAUnaryWithTarget::AAUnaryWithTarget;
    int AttributeType(Node*) override { return 4; }
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    // The note and the designated note, never the same one.
    virtual bool Test(Node* note, Node* designated) const = 0;
};

// In the container as a child, or overlapping it on an adornment.
class AAInside : public AATreeTest {
public:
    using AATreeTest::AATreeTest;
    bool Test(Node* note, Node* container) const override;
    virtual bool OnAdornment(const Node* note, const Node* adornment) const;
};

// Whether a child of the note stands for the designated note.
class AAContains : public AATreeTest {
public:
    using AATreeTest::AATreeTest;
    bool Test(Node* note, Node* designated) const override;
};

class AADescendedFrom : public AATreeTest {
public:
    using AATreeTest::AATreeTest;
    bool Test(Node* note, Node* ancestor) const override;
    // Whether the note's original, or an alias of it, lies anywhere below the ancestor.
    virtual bool CheckDescent(Node* note, Node* ancestor) const;
};

// "indented(level [, ancestor])".
class AAIndented : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
};
