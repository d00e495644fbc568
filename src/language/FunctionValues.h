#pragma once
// The evaluation nodes the function table builds, with their arguments, precedence and value
// type. What each computes belongs to its own function family.

#include "foundation/ArgList.h"
#include "language/AAColorFunctions.h"
#include "language/AADateFunctions.h"
#include "language/AANumFun.h"
#include "language/AASetFun.h"
#include "language/AAUnaryOperator.h"

// The functions that resolve a target note from a designator.
class AAUnaryWithTarget : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
};

#define QF_EVALUATION(Class, Base)                                                                 \
    class Class : public Base {                                                                    \
    public:                                                                                        \
        using Base::Base;                                                                          \
    };
#define QF_TYPED_EVALUATION(Class, Base, type)                                                     \
    class Class : public Base {                                                                    \
    public:                                                                                        \
        using Base::Base;                                                                          \
        int AttributeType(Node*) override { return type; }                                         \
    };

QF_EVALUATION(AAFormat, AAUnaryOperator)
QF_EVALUATION(AAMacro, AAUnaryOperator)
QF_EVALUATION(AAURLEncode, AAUnaryOperator)
QF_EVALUATION(AAAttributeEncode, AAUnaryOperator)
QF_EVALUATION(AAEscapeHTML, AAUnaryOperator)
QF_EVALUATION(AAUTF8, AAUnaryOperator)
QF_EVALUATION(AAIDEncode, AAUnaryOperator)
QF_EVALUATION(AALastWord, AAUnaryOperator)
QF_EVALUATION(AAFirstWord, AAUnaryOperator)
QF_EVALUATION(AAUppercase, AAUnaryOperator)
QF_EVALUATION(AALowercase, AAUnaryOperator)
QF_EVALUATION(AACapitalize, AAUnaryOperator)
QF_EVALUATION(AASubstring, AAUnaryOperator)
QF_TYPED_EVALUATION(AAWord, AAUnaryOperator, 4)
QF_EVALUATION(AAIndented, AAUnaryOperator)

QF_TYPED_EVALUATION(AADescendedFrom, AAUnaryWithTarget, 4)
QF_TYPED_EVALUATION(AAInside, AAUnaryWithTarget, 4)
QF_TYPED_EVALUATION(AAContains, AAUnaryWithTarget, 4)
QF_EVALUATION(AAFirst, AAUnaryWithTarget)
QF_EVALUATION(AALast, AAFirst)
QF_EVALUATION(AASimilar, AAFirst)
QF_EVALUATION(AALinkedTo, AAUnaryWithTarget)
QF_EVALUATION(AALinkedFrom, AALinkedTo)

#undef QF_EVALUATION
#undef QF_TYPED_EVALUATION

// "eval": an expression evaluated for the designated note, or the current one.
class AAEval : public AAUnaryOperator {
public:
    AAEval(const std::string& designator, AAValue* expression);
    const std::string& Designator() const { return mDesignator; }

private:
    std::string mDesignator;
};

// Link-making functions: a designator and an optional link type as their arguments.
class AALinkTo : public AAValue {
public:
    explicit AALinkTo(AAValue* arguments);
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    AAValue* GetValue() const override { return mFirst.get(); }

protected:
    std::unique_ptr<AAValue> mFirst;
};

class AALinkFrom : public AALinkTo {
public:
    using AALinkTo::AALinkTo;
};
class AAUnlinkTo : public AALinkTo {
public:
    using AALinkTo::AALinkTo;
};
class AAUnlinkFrom : public AALinkFrom {
public:
    using AALinkFrom::AALinkFrom;
};

// "links": a note designator and a link specification, read as tokens.
class AALinks : public AAValue {
public:
    AALinks(const std::string& designator, const std::string& specification);
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    const std::string& Designator() const { return mDesignator; }
    const std::string& Specification() const { return mSpecification; }

private:
    std::string mDesignator;
    std::string mSpecification;
};

// The functions over a group of notes: the argument list as written and the value node.
class AACollect : public AAValue {
public:
    AACollect(const ArgList& arguments, AAValue* expression);
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    int AttributeType(Node*) override { return 8; }
    AAValue* GetValue() const override { return mExpression.get(); }
    const ArgList& Arguments() const { return mArguments; }

protected:
    ArgList mArguments;
    std::unique_ptr<AAValue> mExpression;
};

class AASum : public AACollect {
public:
    using AACollect::AACollect;
    int AttributeType(Node*) override { return 2; }
};

class AASumIf : public AASum {
public:
    AASumIf(const ArgList& arguments, const std::string& condition, AAValue* expression);
    const std::string& Condition() const { return mCondition; }

private:
    std::string mCondition;
};

class AAAvgIf : public AASumIf {
public:
    using AASumIf::AASumIf;
};

class AACollectIf : public AACollect {
public:
    AACollectIf(const ArgList& arguments, const std::string& condition, AAValue* expression);
    const std::string& Condition() const { return mCondition; }

private:
    std::string mCondition;
};

class AAEvery : public AACollect {
public:
    // Surrounding quotes of the condition are removed.
    AAEvery(const ArgList& arguments, const std::string& condition);
    const std::string& Condition() const { return mCondition; }

private:
    std::string mCondition;
};

class AAAny : public AAEvery {
public:
    using AAEvery::AAEvery;
};

// "exportedString": a literal note designator and the template expression.
class AAExport : public AAValue {
public:
    AAExport(const std::string& designator, AAValue* expression);
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    AAValue* GetValue() const override { return mExpression.get(); }
    const std::string& Designator() const { return mDesignator; }

private:
    std::string mDesignator;
    std::unique_ptr<AAValue> mExpression;
};

// "if" in an expression: the three texts, each parsed when the node is built.
class AAIfExpression : public AAValue {
public:
    AAIfExpression(const std::string& condition, const std::string& then,
                   const std::string& otherwise);
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    AAValue* Condition() const { return mConditionValue.get(); }
    AAValue* Then() const { return mThenValue.get(); }
    AAValue* Else() const { return mElseValue.get(); }

private:
    std::string mCondition;
    std::string mThen;
    std::string mElse;
    std::unique_ptr<AAValue> mConditionValue;
    std::unique_ptr<AAValue> mThenValue;
    std::unique_ptr<AAValue> mElseValue;
};
