#pragma once
// The literal leaves of an expression: strings (with "$" references), numbers, booleans, the
// empty expression and the part that could not be parsed.

#include "language/AAValue.h"
#include "language/ResolvedAttribute.h"

#include <iosfwd>

class AAStringValue : public AAValue {
public:
    // The quote is 0 for an unquoted word.
    AAStringValue(const std::string& text, char quote);
    ~AAStringValue() override;

    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    // An unquoted word naming an attribute reads that attribute's date; a literal date text
    // is read through the five-minute cache.
    STime GetDate(Node* note, const std::string& attribute,
                  std::vector<std::string>& groups) override;
    int AttributeType(Node* note) override;
    bool Quoted() const override { return mQuote != 0; }
    // The text that replaces one "$" reference, the "$" already read.
    virtual std::string Interpolate(std::istream& in, Node* note, std::vector<std::string>& groups);

    const std::string& Text() const { return mText; }

protected:
    // Whether the unquoted word names an attribute of note.
    bool NamesAttributeOf(const Node* note) const;

    char mQuote;
    std::string mText;
    bool mHasDollar;
    // The attribute an unquoted word may name, looked up once per table of attributes.
    mutable ResolvedAttribute mAttribute;
};

class AANumber : public AAStringValue {
public:
    explicit AANumber(const std::string& token);
    int AttributeType(Node*) override { return 2; }
    // The token is read once for the life of the tree.
    long GetNum(Node* note, const std::string& attribute,
                std::vector<std::string>& groups) override;

private:
    bool mParsed = false;
    long mValue = 0;
};

class AABoolean : public AAStringValue {
public:
    explicit AABoolean(const std::string& token);
    int AttributeType(Node*) override { return 4; }
};

// The empty expression: the attribute's default; assigned, it removes the note's own value.
class AADefaultValue : public AAValue {
public:
    AADefaultValue();
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
};

// Something that could not be parsed; its value is its own text, a message or empty.
class AAInvalid : public AAStringValue {
public:
    AAInvalid();
    explicit AAInvalid(const std::string& text);
    bool IsValid() const override { return false; }
};
