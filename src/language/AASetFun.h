#pragma once
// The functions over the members of a ";"-separated set: "count", and "max" and "min", which
// compare the members as numbers, dates or text, as the members allow.

#include "language/AAUnaryOperator.h"

class SetList;

class AASetFun : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    int Priority() const override { return 9997; }
    int AttributeType(Node*) override { return 8; }

    // The set this function makes of the members, compared as the kind (a value type) says.
    virtual SetList Compute(const SetList& set, int kind);
    // Every member, trimmed, is digits with at most one "." and a leading "-"; so is "".
    virtual bool IsNumeric(const SetList& set);
    virtual bool IsNumeric(const std::string& member);
    // Every member, trimmed, is "never", "0" or a time with a colon in it.
    virtual bool IsDate(const SetList& set);
    virtual bool IsDate(const std::string& member);
};

class AACount : public AASetFun {
public:
    using AASetFun::AASetFun;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    int AttributeType(Node*) override { return 2; }
};

// The greatest member; the first of equal ones.
class AAMax : public AASetFun {
public:
    // Less-than over members read as doubles, and as dates.
    struct CompareNum {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    struct CompareDate {
        bool operator()(const std::string& a, const std::string& b) const;
    };

    using AASetFun::AASetFun;
    int AttributeType(Node*) override { return -1; }
    SetList Compute(const SetList& set, int kind) override;
};

// The least member; the first of equal ones.
class AAMin : public AASetFun {
public:
    using AASetFun::AASetFun;
    int AttributeType(Node*) override { return -1; }
    SetList Compute(const SetList& set, int kind) override;
};
