#pragma once
// One statement of an action, and the reference its assignments write through.

#include "foundation/Parser.h"

#include <memory>
#include <string>
#include <vector>

class Action;
class AAValue;
class Hypertext;
class Node;

class AAToken {
public:
    virtual ~AAToken();
    // None when the text makes no statement.
    static std::unique_ptr<AAToken> Create(Hypertext* h, const std::string& statement);

    virtual void Apply(Node* note, std::vector<std::string>& groups);
    virtual bool IsValid() const { return true; }
};

// "$Name" or "$Name(path)" on the left of an assignment.
class AttributeToken {
public:
    explicit AttributeToken(const std::string& text);
    virtual ~AttributeToken();
    virtual std::string Name() const { return mName; }
    virtual std::string Path() const { return mPath; }
    // Note itself without a path, else the note the path designates (possibly none).
    virtual const Node* TargetFor(const Node* note) const;
    virtual Node* TargetFor(Node* note) const;

private:
    std::string mName;
    std::string mPath;
};

class AAAssign : public AAToken {
public:
    AAAssign(const std::string& left, const std::string& right);
    ~AAAssign() override;
    // Stores the right side into the left side's attribute of its target; throws
    // ActionDeletedException when storing destroyed this statement.
    void Apply(Node* note, std::vector<std::string>& groups) override;
    bool IsValid() const override;

    const std::string& LeftSide() const { return mLeft; }
    const std::string& RightSide() const { return mRight; }
    AAValue* Value() const { return mValue.get(); }

protected:
    std::string mLeft;
    std::string mRight;
    std::unique_ptr<AAValue> mValue;

private:
    // Cleared by the destructor, so a running Apply learns that it destroyed itself.
    std::shared_ptr<bool> mAlive;
};

// "|=": assigns only where the note's value is false.
class AAOrAssign : public AAAssign {
public:
    using AAAssign::AAAssign;
    void Apply(Node* note, std::vector<std::string>& groups) override;
};

// "&=": assigns only where the note has a value of its own.
class AAAndAssign : public AAAssign {
public:
    using AAAssign::AAAssign;
    void Apply(Node* note, std::vector<std::string>& groups) override;
};

class AAIf : public AAToken {
public:
    AAIf(Hypertext* h, const std::string& condition, const std::string& then,
         const std::string& otherwise);
    ~AAIf() override;
    void Apply(Node* note, std::vector<std::string>& groups) override;

    const Action* Then() const { return mThenAction.get(); }
    const Action* Else() const { return mElseAction.get(); }
    AAValue* Condition() const { return mConditionValue.get(); }

private:
    std::string mCondition;
    std::string mThen;
    std::string mElse;
    std::unique_ptr<AAValue> mConditionValue;
    std::unique_ptr<Action> mThenAction;
    std::unique_ptr<Action> mElseAction;
};

// An expression run for its side effects.
class AAExpressionToken : public AAToken {
public:
    explicit AAExpressionToken(AAValue* value);
    ~AAExpressionToken() override;
    void Apply(Node* note, std::vector<std::string>& groups) override;
    AAValue* Value() const { return mValue.get(); }

private:
    std::unique_ptr<AAValue> mValue;
};

// A statement that names a stamp to apply.
class AAStamp : public AAToken {
public:
    explicit AAStamp(const std::string& name) : mName(name) {}
    // The note's document's first stamp of that name; a name no stamp has does nothing.
    void Apply(Node* note, std::vector<std::string>& groups) override;
    const std::string& Name() const { return mName; }

private:
    std::string mName;
};

// Cuts a statement into its words, groups and assignment operator.
class AgentActionParser : public Parser {
public:
    using Parser::Parser;
    virtual std::string Token();
};

// The assignment operator: "=", "|=" or "&=".
class AgentActionOperatorParser : public Parser {
public:
    using Parser::Parser;
    virtual std::string Token();
};
