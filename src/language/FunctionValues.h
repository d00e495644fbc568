#pragma once
// The evaluation nodes the function table builds, with their arguments, precedence and value
// type. What each computes belongs to its own function family.

#include "foundation/ArgList.h"
#include "language/AACollectFunctions.h"
#include "language/AAEvalFunctions.h"
#include "language/AALinkFunctions.h"
#include "language/AAStringFunctions.h"
#include "language/AAUnaryOperator.h"

// The numeric functions of one argument.
class AANumFun : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    int Priority() const override { return 9997; }
    int AttributeType(Node*) override { return 2; }
    virtual double Compute(double x) { return x; }
};

// The functions over the members of a set.
class AASetFun : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    int Priority() const override { return 9997; }
    int AttributeType(Node*) override { return 8; }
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

QF_EVALUATION(AALog, AANumFun)
QF_EVALUATION(AASqrt, AANumFun)
QF_EVALUATION(AAAbs, AANumFun)
QF_EVALUATION(AACos, AANumFun)
QF_EVALUATION(AASin, AANumFun)
QF_EVALUATION(AATan, AANumFun)
QF_EVALUATION(AAArcTan, AANumFun)
QF_EVALUATION(AARadians, AANumFun)
QF_EVALUATION(AARound, AANumFun)
QF_EVALUATION(AARand, AANumFun)
QF_EVALUATION(AAMod, AAUnaryOperator)
QF_TYPED_EVALUATION(AACount, AASetFun, 2)
QF_TYPED_EVALUATION(AAMax, AASetFun, -1)
QF_TYPED_EVALUATION(AAMin, AASetFun, -1)

QF_EVALUATION(AARGB, AAUnaryOperator)
QF_EVALUATION(AABrightness, AAUnaryOperator)
QF_EVALUATION(AASaturation, AAUnaryOperator)
QF_EVALUATION(AAHue, AAUnaryOperator)

QF_TYPED_EVALUATION(AADate, AAUnaryOperator, 5)
QF_EVALUATION(AADays, AAUnaryOperator)
QF_EVALUATION(AAMinutes, AAUnaryOperator)
QF_EVALUATION(AATime, AAUnaryOperator)

// "day", "month" and "year" read a field with one argument and replace it with more.
class AADateField : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    int AttributeType(Node*) override { return SingleArgument() ? 2 : 5; }
};
QF_EVALUATION(AADay, AADateField)
QF_EVALUATION(AAMonth, AADateField)
QF_EVALUATION(AAYear, AADateField)

class AABetween : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    int ResultType(const Node*, const std::string&) const override { return 4; }
};

#undef QF_EVALUATION
#undef QF_TYPED_EVALUATION
