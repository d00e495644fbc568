#pragma once
// The date and time functions: "date" builds or normalises a date, "day", "month", "year"
// and "time" read or replace a part of one, "days" and "minutes" measure between two, and
// "between" tests whether a value lies in a range. Dates leave them in the short locale form.

#include "language/AAUnaryOperator.h"

class AADate : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    int AttributeType(Node*) override { return 5; }
};

// "day", "month" and "year" read a field with one argument and replace it with more.
class AADateField : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    int AttributeType(Node*) override { return SingleArgument() ? 2 : 5; }

protected:
    virtual SInt32& Field(DateTimeRec& date) const = 0;
};

class AADay : public AADateField {
public:
    using AADateField::AADateField;

protected:
    SInt32& Field(DateTimeRec& date) const override;
};

class AAMonth : public AADateField {
public:
    using AADateField::AADateField;

protected:
    SInt32& Field(DateTimeRec& date) const override;
};

class AAYear : public AADateField {
public:
    using AADateField::AADateField;

protected:
    SInt32& Field(DateTimeRec& date) const override;
};

class AATime : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
};

class AADays : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;

protected:
    // The distance from the first date to the second, in this function's unit.
    virtual double Since(const STime& later, const STime& earlier) const;
};

class AAMinutes : public AADays {
public:
    using AADays::AADays;

protected:
    double Since(const STime& later, const STime& earlier) const override;
};

class AABetween : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    int ResultType(const Node*, const std::string&) const override { return 4; }
};
