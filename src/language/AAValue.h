#pragma once
// A node of a parsed expression: computes a string for one note. Numbers, booleans, dates and
// sets all travel as text; each operator or function decides how to read its operands.

#include "foundation/STime.h"

#include <memory>
#include <string>
#include <vector>

class Node;

class AAValue {
public:
    static const std::string kTrue;
    static const std::string kFalse;

    // A literal date text read once and kept for five minutes.
    class DateCache {
    public:
        void Set(const STime& t);
        // Clears itself once expired.
        bool IsCached();
        const STime& Get() const { return mTime; }

    private:
        bool mValid = false;
        STime mExpires{0};
        STime mTime{0};
    };

    AAValue();
    explicit AAValue(const std::string& token);
    AAValue(const AAValue&) = delete;
    AAValue& operator=(const AAValue&) = delete;
    virtual ~AAValue();

    // Computes the value and stores it into attribute of target.
    virtual std::string Do(Node* target, Node* context, const std::string& attribute,
                           std::vector<std::string>& groups) = 0;
    virtual std::string Get(Node* note, const std::string& attribute,
                            std::vector<std::string>& groups);
    // The value read as the given attribute type.
    virtual std::string Get(Node* note, int type, std::vector<std::string>& groups);
    virtual int Priority() const;
    virtual AAValue* Left() const;
    virtual AAValue* Right() const;
    // Take over the operand; a previous operand passes to whoever took it out.
    virtual void SetLeft(AAValue* value);
    virtual void SetRight(AAValue* value);
    // Takes over the next item of an argument chain.
    virtual void SetNext(AAValue* value);
    virtual bool IsValid() const;
    virtual std::string Token() const;
    // The value read as a whole number; 0 when none can be read.
    virtual long GetNum(Node* note, const std::string& attribute, std::vector<std::string>& groups);
    // The value read as a user-typed date.
    virtual STime GetDate(Node* note, const std::string& attribute,
                          std::vector<std::string>& groups);
    virtual AAValue* GetValue() const;
    virtual AAValue* GetNextValue() const;
    virtual int AttributeType(Node* note);
    // The type code of the named attribute for note; -1 when it has none.
    virtual int ResultType(const Node* note, const std::string& attribute) const;
    virtual bool Quoted() const;
    // A one-operand node given exactly one argument.
    virtual bool SingleArgument() const;

    // The leading long of a text, as the standard extractor reads it; 0 when none.
    static long ReadLong(const std::string& text);
    // The leading double of a text; 0 when the text does not begin with a number.
    static double ReadDouble(const std::string& text);
    // A double as the standard stream writer writes it by default.
    static std::string WriteNumber(double value);

protected:
    // Moves the nodes this one owns into the list, so that trees are freed by a loop: deep
    // chains of operators or arguments never recurse in their destructors.
    virtual void TakeOperands(std::vector<std::unique_ptr<AAValue>>& into);
    static void Free(std::vector<std::unique_ptr<AAValue>>& pending);

    DateCache mDateCache;
    std::string mToken;
    std::unique_ptr<AAValue> mNext;
};
