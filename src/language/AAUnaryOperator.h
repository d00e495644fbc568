#pragma once
// The one-operand nodes: the base of every function node, the parenthesised group, and the
// prefix negation and logical not.

#include "language/AAValue.h"

class AAUnaryOperator : public AAValue {
public:
    explicit AAUnaryOperator(AAValue* operand);
    ~AAUnaryOperator() override;

    // Evaluated for context, the note the action runs on; stored into target.
    std::string Do(Node* target, Node* context, const std::string& attribute,
                   std::vector<std::string>& groups) override;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    int Priority() const override { return 9999; }
    AAValue* GetValue() const override { return mValue.get(); }
    // Note itself for an empty path, else the note the path designates (possibly none).
    virtual Node* TargetNode(const std::string& path, Node* note);

protected:
    void TakeOperands(std::vector<std::unique_ptr<AAValue>>& into) override;

    std::unique_ptr<AAValue> mValue;
};

class AAParenthetical : public AAUnaryOperator {
public:
    explicit AAParenthetical(AAValue* inside);
    int AttributeType(Node* note) override;
};

class AANegate : public AAUnaryOperator {
public:
    explicit AANegate(AAValue* operand);
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    std::string Get(Node* note, int type, std::vector<std::string>& groups) override;
};

class AANot : public AAUnaryOperator {
public:
    explicit AANot(AAValue* operand);
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    std::string Get(Node* note, int type, std::vector<std::string>& groups) override;
};
